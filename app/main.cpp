#include "app/application.h"
#include "platform/display.h"

#include <QApplication>

int main(int argc, char **argv)
{
    wendimore::prepareDisplayConnection();
    QApplication app(argc, argv);
    wendimore::Application program(app);
    program.start();
    return program.run();
}
