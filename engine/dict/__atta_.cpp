// Setter of the attach value (byte 16).
#include "dict/__atta_.h"

#include "kit/hgk_field.h"

HG_PLAIN_SET(SetMrcifAttav, Mrcif, int, Attav)
