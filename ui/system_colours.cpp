// SPDX-License-Identifier: MIT
#include "ui/system_colours.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>

#include <iterator>
#include <optional>

namespace wendimore {

namespace {

// The classic desktop defaults, by index; 25 has no colour.
constexpr QRgb kClassic[] = {
    0xC8C8C8, // 0 scroll bar
    0x000000, // 1 desktop
    0x99B4D1, // 2 active caption
    0xBFCDDB, // 3 inactive caption
    0xF0F0F0, // 4 menu
    0xFFFFFF, // 5 window
    0x646464, // 6 window frame
    0x000000, // 7 menu text
    0x000000, // 8 window text
    0x000000, // 9 caption text
    0xB4B4B4, // 10 active border
    0xF4F7FC, // 11 inactive border
    0xABABAB, // 12 application workspace
    0x0078D7, // 13 highlight
    0xFFFFFF, // 14 highlight text
    0xF0F0F0, // 15 button face
    0xA0A0A0, // 16 button shadow
    0x6D6D6D, // 17 grey text
    0x000000, // 18 button text
    0x000000, // 19 inactive caption text
    0xFFFFFF, // 20 button highlight
    0x696969, // 21 dark 3D shadow
    0xE3E3E3, // 22 light 3D
    0x000000, // 23 tooltip text
    0xFFFFE1, // 24 tooltip background
    0x000000, // 25 unused
    0x0066CC, // 26 hot-tracked item
    0xB9D1EA, // 27 active caption gradient
    0xD7E4F2, // 28 inactive caption gradient
    0x3399FF, // 29 menu highlight
    0xF0F0F0, // 30 menu bar
};

struct PaletteEntry {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

std::optional<PaletteEntry> paletteEntry(int index)
{
    switch (index) {
    case 4:
    case 30: return PaletteEntry{QPalette::Active, QPalette::Window};
    case 5: return PaletteEntry{QPalette::Active, QPalette::Base};
    case 7:
    case 8: return PaletteEntry{QPalette::Active, QPalette::WindowText};
    case 13:
    case 29: return PaletteEntry{QPalette::Active, QPalette::Highlight};
    case 14: return PaletteEntry{QPalette::Active, QPalette::HighlightedText};
    case 15: return PaletteEntry{QPalette::Active, QPalette::Button};
    case 16: return PaletteEntry{QPalette::Active, QPalette::Dark};
    case 17: return PaletteEntry{QPalette::Disabled, QPalette::WindowText};
    case 18: return PaletteEntry{QPalette::Active, QPalette::ButtonText};
    case 20: return PaletteEntry{QPalette::Active, QPalette::Light};
    case 21: return PaletteEntry{QPalette::Active, QPalette::Shadow};
    case 22: return PaletteEntry{QPalette::Active, QPalette::Midlight};
    case 23: return PaletteEntry{QPalette::Active, QPalette::ToolTipText};
    case 24: return PaletteEntry{QPalette::Active, QPalette::ToolTipBase};
    case 26: return PaletteEntry{QPalette::Active, QPalette::Link};
    default: return std::nullopt;
    }
}

} // namespace

QColor systemColour(int index)
{
    if (index < 0 || index >= int(std::size(kClassic)))
        return QColor(Qt::black);
    // The palette exists only with a GUI application; the pure tests have none.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (const auto entry = paletteEntry(index))
            return QGuiApplication::palette().color(entry->group, entry->role).toRgb();
    }
    return QColor(kClassic[index]);
}

QColor resolveColour(TColor colour)
{
    if (isSystemColour(colour))
        return systemColour(int(colour & 0xFF));
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

} // namespace wendimore
