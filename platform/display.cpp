#include "platform/display.h"

#include <QByteArray>
#include <QtGlobal>

namespace wendimore {

void prepareDisplayConnection()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

} // namespace wendimore
