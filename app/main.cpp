#include "app/application.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    wendimore::Application program(app);
    program.start();
    return program.run();
}
