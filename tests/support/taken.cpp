// Strings the engine hands over, read and freed.
#include "support/taken.h"

#include "kit/hgk_mem.h"

namespace ksptest {

std::string taken(char *p)
{
    std::string s = p ? p : "(null)";
    HGMemFree(p);
    return s;
}

} // namespace ksptest
