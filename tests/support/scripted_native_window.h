// SPDX-License-Identifier: MIT
#pragma once
// A native window whose window system answers as the test says and which records what the program
// asked of it: the window manager or compositor behind it is scripted, everything above it is real.
#include "native/native_window.h"

#include <functional>
#include <string>
#include <vector>

namespace wendimore::test {

class ScriptedNativeWindow : public NativeWindow {
public:
    // ---- how the window system answers
    Placement placementIs = Placement::Asked;
    DragWay dragWayIs = DragWay::Program;
    bool systemLoopRuns = false;        // runSystemMoveSize: a blocking loop ran to the release
    bool startsSystemDrag = true;       // startSystemDrag: the loop was started
    bool windowManagerTakesDrag = true; // takeBackSystemDrag: false while the window manager has the pointer
    std::optional<QPoint> screenPositionIs;
    bool compositorCommandsWork = false;
    bool systemLayers = false;
    bool alphaChannel = false;
    bool compositedIs = false;
    bool shapesWork = true;

    // ---- what the program asked, in order: "startSystemDrag 110,120 edges=0", "setPointerHeld 1"...
    std::vector<std::string> calls;
    std::vector<QRect> compositorBounds; // through setBoundsThroughCompositor
    std::function<void()> compositingChanged;

    bool asked(const std::string &prefix) const
    {
        for (const std::string &call : calls)
            if (call.rfind(prefix, 0) == 0)
                return true;
        return false;
    }

    void presentAsOrdinaryWindow() override { calls.push_back("presentAsOrdinaryWindow"); }
    Placement placement() override { return placementIs; }
    DragWay dragWay() override { return dragWayIs; }
    bool runSystemMoveSize(int zone, QPoint local) override
    {
        calls.push_back("runSystemMoveSize " + std::to_string(zone) + " " + point(local));
        return systemLoopRuns;
    }
    bool startSystemDrag(QPoint cursor, Qt::Edges edges) override
    {
        calls.push_back("startSystemDrag " + point(cursor) + " edges=" + std::to_string(int(edges)));
        return startsSystemDrag;
    }
    void endMissedSystemDrag() override { calls.push_back("endMissedSystemDrag"); }
    bool takeBackSystemDrag() override
    {
        calls.push_back("takeBackSystemDrag");
        return !windowManagerTakesDrag;
    }
    void setPointerHeld(bool held) override { calls.push_back(std::string("setPointerHeld ") + (held ? "1" : "0")); }
    std::optional<QPoint> screenPosition() override { return screenPositionIs; }
    void learnScreenPosition() override { calls.push_back("learnScreenPosition"); }
    bool setBoundsThroughCompositor(const QRect &bounds) override
    {
        compositorBounds.push_back(bounds);
        return compositorCommandsWork;
    }
    bool setLayeredLook(const LayeredLook &look) override
    {
        if (systemLayers)
            calls.push_back("setLayeredLook " + std::to_string(look.key.has_value()) + " " + std::to_string(look.alpha));
        return systemLayers;
    }
    bool hasAlphaChannel() override { return alphaChannel; }
    void watchCompositing(std::function<void()> changed) override { compositingChanged = std::move(changed); }
    bool composited() override { return compositedIs; }
    bool reshapePart(ShapeKind kind, const std::vector<QRect> &, const std::vector<QRect> &) override
    {
        calls.push_back("reshapePart " + name(kind));
        return shapesWork;
    }
    bool setShape(ShapeKind kind, const QRegion &) override
    {
        calls.push_back("setShape " + name(kind));
        return shapesWork;
    }
    void clearShape(ShapeKind kind) override { calls.push_back("clearShape " + name(kind)); }
    std::optional<QPoint> pointerInWindow() override { return std::nullopt; }
    bool putPixels(const QImage &, const QRegion &, std::optional<QRgb>) override { return false; }
    void forgetPixels() override {}

private:
    static std::string point(QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }
    static std::string name(ShapeKind kind) { return kind == ShapeKind::Input ? "input" : "bounding"; }
};

} // namespace wendimore::test
