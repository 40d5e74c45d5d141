#include "dict/__atta_.h"

int SetMrcifAttav(Mrcif *m, int value)
{
    if (!m)
        return 0;
    m->Attav = static_cast<unsigned char>(value);
    return 1;
}
