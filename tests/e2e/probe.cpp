// A small X client for the end-to-end scripts:
//   probe screenshot FILE          saves the whole screen as PNG
//   probe pixel X Y                prints the screen pixel at (X, Y) as RRGGBB
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 2;
    QScreen *screen = QGuiApplication::primaryScreen();
    const QImage shot = screen->grabWindow(0).toImage();
    if (args[0] == "screenshot" && args.size() == 2)
        return shot.save(args[1], "PNG") ? 0 : 1;
    if (args[0] == "pixel" && args.size() == 3) {
        const QRgb p = shot.pixel(args[1].toInt(), args[2].toInt());
        std::printf("%02X%02X%02X\n", qRed(p), qGreen(p), qBlue(p));
        return 0;
    }
    return 2;
}
