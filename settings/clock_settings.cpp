/*
 * Holds the one ProcessValues object, built at the first call.
 */
#include "settings/clock_settings.h"

namespace wendimore {

ProcessValues &processValues()
{
    static ProcessValues values;
    return values;
}

} // namespace wendimore
