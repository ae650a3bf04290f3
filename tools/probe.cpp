// SPDX-License-Identifier: MIT
// A small X client for the end-to-end scripts:
//   probe screenshot FILE          saves the whole screen as PNG
//   probe pixel X Y [X Y ...]      prints the screen pixel at each (X, Y) as RRGGBB, one per line
//   probe windows                  lists the viewable top-level windows, bottom to top, one per line:
//                                  id x y width height override-redirect pid types states name
//                                  frame-x frame-y frame-width frame-height transient-for borderless
//                                  (tab-separated; types and states are the _NET_WM_WINDOW_TYPE and
//                                  _NET_WM_STATE atoms without their prefix, comma-joined, "-" if none;
//                                  transient-for is the WM_TRANSIENT_FOR window, 0x0 if none;
//                                  borderless is 1 when the window asks for no decorations).
//                                  Under a window manager a line describes the program's window inside
//                                  its frame, and the frame's outer bounds; bare, both are the window.
//   probe differing A.png B.png X Y W H
//                                  prints how many pixels of that rectangle differ between the two
//                                  pictures, and the rectangle's pixel count
//   probe colours X Y W H          prints each colour in that rectangle of the screen as RRGGBB and
//                                  how many of its pixels have it, one colour per line
//   probe box RRGGBB               prints "x y width height" of the smallest rectangle of the screen
//                                  that holds every row and column with a run of that colour (three
//                                  pixels or more): a frame of that colour, not a compositor's stray
//                                  pixels; fails when there is none
//   probe spot RRGGBB X Y W H      prints "x y" of the point of the screen in that rectangle nearest
//                                  its middle whose pixel and the pixels two around it all have that
//                                  colour: a place to press on a window of that colour that shows
//                                  there, whatever covers the rest of it; fails when there is none
//   probe colours FILE X Y W H     the same of a picture saved before
//   probe grabbed                  succeeds when some client holds the pointer (a drag in progress)
//   probe target X Y W H           opens a plain magenta window at the bottom of the stack and prints
//                                  "press X Y BUTTON" (screen coordinates) for every button press
//                                  it receives, until it is terminated
//   probe composited               succeeds when a compositing manager owns _NET_WM_CM_S0
//   probe cover X Y W H MS         shows a plain grey window above all others (past the window
//                                  manager) for MS milliseconds, then takes it away: what it covered
//                                  is exposed
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace {

template <typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> XcbReply<T> owned(T *reply) { return XcbReply<T>(reply, &std::free); }

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    auto reply
        = owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::string atomName(xcb_connection_t *c, xcb_atom_t atom)
{
    auto reply = owned(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr));
    if (!reply)
        return "?";
    return std::string(xcb_get_atom_name_name(reply.get()), std::size_t(xcb_get_atom_name_name_length(reply.get())));
}

XcbReply<xcb_get_property_reply_t> property(xcb_connection_t *c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
{
    return owned(xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 4096), nullptr));
}

std::string textProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
{
    auto reply = property(c, w, name, type);
    if (!reply || reply->format != 8)
        return {};
    return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       std::size_t(xcb_get_property_value_length(reply.get())));
}

// Atom names of an ATOM[] property, the given prefix removed, comma-joined.
std::string atomListProperty(xcb_connection_t *c, xcb_window_t w, xcb_atom_t name, const std::string &prefix)
{
    auto reply = property(c, w, name, XCB_ATOM_ATOM);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) == 0)
        return "-";
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    std::string joined;
    for (int i = 0; i < count; ++i) {
        std::string n = atomName(c, atoms[i]);
        if (n.compare(0, prefix.size(), prefix) == 0)
            n.erase(0, prefix.size());
        if (!joined.empty())
            joined += ',';
        joined += n;
    }
    return joined;
}

// The window that a window manager's frame `w` holds (the one with WM_STATE), or `w` itself when it
// is no frame.
xcb_window_t clientOf(xcb_connection_t *c, xcb_window_t w, xcb_atom_t wmState, int depth = 0)
{
    if (auto reply = property(c, w, wmState, XCB_ATOM_ANY); reply && reply->type != XCB_ATOM_NONE)
        return w;
    if (depth < 3) {
        auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (tree) {
            const xcb_window_t *children = xcb_query_tree_children(tree.get());
            for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
                if (const xcb_window_t client = clientOf(c, children[i], wmState, depth + 1); client != XCB_WINDOW_NONE)
                    return client;
        }
    }
    return depth == 0 ? w : xcb_window_t(XCB_WINDOW_NONE);
}

int listWindows()
{
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "probe: cannot connect to the display\n");
        return 1;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;

    const xcb_atom_t netWmName = internAtom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = internAtom(c, "UTF8_STRING");
    const xcb_atom_t windowType = internAtom(c, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t state = internAtom(c, "_NET_WM_STATE");
    const xcb_atom_t pidAtom = internAtom(c, "_NET_WM_PID");
    const xcb_atom_t wmState = internAtom(c, "WM_STATE");
    const xcb_atom_t motifHints = internAtom(c, "_MOTIF_WM_HINTS");

    auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (!tree) {
        xcb_disconnect(c);
        return 1;
    }
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    for (int i = 0; i < count; ++i) {
        const xcb_window_t frame = children[i];
        auto attributes = owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, frame), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        auto outer = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr));
        if (!outer)
            continue;
        const xcb_window_t w = clientOf(c, frame, wmState);
        auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
        auto origin = owned(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr));
        if (!geometry || !origin)
            continue;
        long pid = 0;
        if (auto reply = property(c, w, pidAtom, XCB_ATOM_CARDINAL);
            reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 4)
            pid = long(*static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get())));
        std::string name = textProperty(c, w, netWmName, utf8);
        if (name.empty())
            name = textProperty(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        xcb_window_t transientFor = XCB_WINDOW_NONE;
        if (auto reply = property(c, w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
            reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 4)
            transientFor = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
        // Motif hints: flags, functions, decorations, ...; bit 1 of the flags says the decorations
        // field counts, and a window without decorations sets it to 0.
        bool borderless = false;
        if (auto reply = property(c, w, motifHints, motifHints);
            reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 12) {
            const auto *hints = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
            borderless = (hints[0] & 2u) && hints[2] == 0;
        }
        std::printf("0x%x\t%d\t%d\t%d\t%d\t%d\t%ld\t%s\t%s\t%s\t%d\t%d\t%d\t%d\t0x%x\t%d\n", unsigned(w), int(origin->dst_x),
                    int(origin->dst_y), int(geometry->width), int(geometry->height), int(attributes->override_redirect),
                    pid, atomListProperty(c, w, windowType, "_NET_WM_WINDOW_TYPE_").c_str(),
                    atomListProperty(c, w, state, "_NET_WM_STATE_").c_str(), name.c_str(), int(outer->x), int(outer->y),
                    int(outer->width) + 2 * outer->border_width, int(outer->height) + 2 * outer->border_width,
                    unsigned(transientFor), int(borderless));
    }
    xcb_disconnect(c);
    return 0;
}

int pointerGrabbed()
{
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c))
        return 2;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    // Asking for the pointer ourselves is the one way to learn whether someone else has it; when
    // we get it, it goes back at once.
    auto reply = owned(
        xcb_grab_pointer_reply(c,
                               xcb_grab_pointer(c, 0, it.data->root, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                                                XCB_WINDOW_NONE, XCB_CURSOR_NONE, XCB_CURRENT_TIME),
                               nullptr));
    int result = 2;
    if (reply && reply->status == XCB_GRAB_STATUS_ALREADY_GRABBED) {
        result = 0;
    } else if (reply && reply->status == XCB_GRAB_STATUS_SUCCESS) {
        xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
        result = 1;
    }
    xcb_disconnect(c);
    std::puts(result == 0 ? "grabbed" : result == 1 ? "free" : "unknown");
    return result;
}

int composited()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 2;
    const char name[] = "_NET_WM_CM_S0";
    auto atom = owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr));
    bool hasOwner = false;
    if (atom) {
        auto owner = owned(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr));
        hasOwner = owner && owner->owner != XCB_WINDOW_NONE;
    }
    xcb_disconnect(c);
    return hasOwner ? 0 : 1;
}

int countDiffering(const QString &a, const QString &b, const QRect &rect)
{
    const QImage first(a);
    const QImage second(b);
    if (first.isNull() || second.isNull())
        return 1;
    const QRect area = rect & first.rect() & second.rect();
    long differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((first.pixel(x, y) & 0xFFFFFF) != (second.pixel(x, y) & 0xFFFFFF))
                ++differing;
    std::printf("%ld %ld\n", differing, long(area.width()) * area.height());
    return 0;
}

// A window the scripts put behind the clock to see where clicks land.
class Target : public QWidget {
public:
    Target() : QWidget(nullptr, Qt::FramelessWindowHint) { }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(255, 0, 255)); }
    void mousePressEvent(QMouseEvent *event) override
    {
        const QPoint p = event->globalPosition().toPoint();
        std::printf("press %d %d %d\n", p.x(), p.y(),
                    event->button() == Qt::LeftButton         ? 1
                        : event->button() == Qt::MiddleButton ? 2
                        : event->button() == Qt::RightButton  ? 3
                                                              : 0);
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "windows") == 0)
        return listWindows();
    if (argc == 2 && std::strcmp(argv[1], "grabbed") == 0)
        return pointerGrabbed();
    if (argc == 2 && std::strcmp(argv[1], "composited") == 0)
        return composited();

    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 2;
    if (args[0] == "differing" && args.size() == 7)
        return countDiffering(args[1], args[2],
                              QRect(args[3].toInt(), args[4].toInt(), args[5].toInt(), args[6].toInt()));
    if (args[0] == "target" && args.size() == 5) {
        Target target;
        target.setGeometry(args[1].toInt(), args[2].toInt(), args[3].toInt(), args[4].toInt());
        target.show();
        target.lower();
        return app.exec();
    }
    if (args[0] == "cover" && args.size() == 6) {
        QWidget cover(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
        cover.setPalette(QPalette(QColor(128, 128, 128)));
        cover.setAutoFillBackground(true);
        cover.setGeometry(args[1].toInt(), args[2].toInt(), args[3].toInt(), args[4].toInt());
        cover.show();
        QTimer::singleShot(args[5].toInt(), &app, &QApplication::quit);
        return app.exec();
    }

    const bool fromFile = args[0] == "colours" && args.size() == 6;
    const QImage shot = fromFile ? QImage(args[1]) : QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    if (args[0] == "screenshot" && args.size() == 2)
        return shot.save(args[1], "PNG") ? 0 : 1;
    if (args[0] == "colours" && (args.size() == 5 || fromFile)) {
        const qsizetype at = fromFile ? 2 : 1;
        if (shot.isNull())
            return 1;
        const QRect area
            = QRect(args[at].toInt(), args[at + 1].toInt(), args[at + 2].toInt(), args[at + 3].toInt()) & shot.rect();
        std::map<QRgb, long> counts;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ++counts[shot.pixel(x, y) & 0xFFFFFF];
        for (const auto &[colour, count] : counts)
            std::printf("%06X %ld\n", colour, count);
        return 0;
    }
    if (args[0] == "box" && args.size() == 2) {
        const QRgb wanted = args[1].toUInt(nullptr, 16) & 0xFFFFFF;
        constexpr int kRun = 3;
        const auto is = [&](int x, int y) { return (shot.pixel(x, y) & 0xFFFFFF) == wanted; };
        QRect box;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0, run = 0; x < shot.width(); ++x)
                if ((run = is(x, y) ? run + 1 : 0) >= kRun)
                    box |= QRect(x - kRun + 1, y, kRun, 1);
        for (int x = 0; x < shot.width(); ++x)
            for (int y = 0, run = 0; y < shot.height(); ++y)
                if ((run = is(x, y) ? run + 1 : 0) >= kRun)
                    box |= QRect(x, y - kRun + 1, 1, kRun);
        if (box.isEmpty())
            return 1;
        std::printf("%d %d %d %d\n", box.x(), box.y(), box.width(), box.height());
        return 0;
    }
    if (args[0] == "spot" && args.size() == 6) {
        const QRgb wanted = args[1].toUInt(nullptr, 16) & 0xFFFFFF;
        const QRect area = QRect(args[2].toInt(), args[3].toInt(), args[4].toInt(), args[5].toInt()) & shot.rect();
        constexpr int kAround = 2;
        const auto solid = [&](int x, int y) {
            for (int dy = -kAround; dy <= kAround; ++dy)
                for (int dx = -kAround; dx <= kAround; ++dx)
                    if (!area.contains(x + dx, y + dy) || (shot.pixel(x + dx, y + dy) & 0xFFFFFF) != wanted)
                        return false;
            return true;
        };
        const QPoint middle = area.center();
        std::optional<QPoint> best;
        const auto distance = [&](QPoint p) { return (p - middle).manhattanLength(); };
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if ((!best || distance({x, y}) < distance(*best)) && solid(x, y))
                    best = QPoint(x, y);
        if (!best)
            return 1;
        std::printf("%d %d\n", best->x(), best->y());
        return 0;
    }
    if (args[0] == "pixel" && args.size() >= 3 && args.size() % 2 == 1) {
        for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
            const QRgb p = shot.pixel(args[i].toInt(), args[i + 1].toInt());
            std::printf("%02X%02X%02X\n", qRed(p), qGreen(p), qBlue(p));
        }
        return 0;
    }
    return 2;
}
