// SPDX-License-Identifier: MIT
#pragma once
// A Canvas that keeps every call as a line of text, so tests compare exact coordinates, pen
// widths and the order of drawing.
#include "ui/canvas.h"

#include <string>
#include <vector>

namespace wendimore {

class RecordingCanvas final : public Canvas {
public:
    std::vector<std::string> calls;

    void setBrushStyle(BrushStyle style) override { add("brushStyle " + std::to_string(int(style))); }
    void setBrushColor(TColor colour) override { add("brushColour " + hex(colour)); }
    void setPenColor(TColor colour) override { add("penColour " + hex(colour)); }
    void setPenWidth(int width) override { add("penWidth " + std::to_string(width)); }
    void fillRect(int l, int t, int r, int b) override { add("fillRect " + join({l, t, r, b})); }
    void moveTo(int x, int y) override { add("moveTo " + join({x, y})); }
    void lineTo(int x, int y) override { add("lineTo " + join({x, y})); }
    void ellipse(int x1, int y1, int x2, int y2) override { add("ellipse " + join({x1, y1, x2, y2})); }

    // The calls whose text starts with `prefix`, in order.
    std::vector<std::string> only(const std::string &prefix) const
    {
        std::vector<std::string> found;
        for (const auto &call : calls)
            if (call.rfind(prefix, 0) == 0)
                found.push_back(call);
        return found;
    }

    static std::string hex(TColor colour)
    {
        static const char digits[] = "0123456789ABCDEF";
        std::string text(8, '0');
        for (int i = 7; i >= 0; --i, colour >>= 4)
            text[std::size_t(i)] = digits[colour & 0xF];
        return text;
    }

private:
    void add(std::string call) { calls.push_back(std::move(call)); }
    static std::string join(std::initializer_list<int> values)
    {
        std::string text;
        for (int v : values)
            text += (text.empty() ? "" : " ") + std::to_string(v);
        return text;
    }
};

} // namespace wendimore
