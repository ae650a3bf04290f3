#pragma once
// The colour-key shape of the clock window: every pixel of its surface that is not the key colour.
// Setting it as the window's mask lets drawing and mouse input fall through everywhere else.
// Updated after every tick, so only rows whose pixels changed since the last update are scanned
// again.
#include <QImage>
#include <QRegion>

#include <vector>

namespace wendimore {

class TransparencyShape {
public:
    // Brings the region up to date with `surface` (Format_RGB32 or ARGB32; the alpha byte is
    // ignored). Returns whether the region changed, so the mask needs setting only then.
    // With `changed` given, only those rows are looked at; the caller knows the rest is as before.
    bool update(const QImage &surface, QRgb key, const QRect &changed = QRect());
    const QRegion &region() const { return m_region; }
    // Forgets everything; the next update scans the whole surface.
    void reset();

private:
    struct Run {
        int left;
        int right; // excluded
        friend bool operator==(const Run &, const Run &) = default;
    };
    using Runs = std::vector<Run>;

    void scanRow(const QRgb *pixels, Runs &runs) const;
    void rebuildRegion();

    int m_width = 0;
    int m_height = 0;
    QRgb m_key = 0; // without its alpha byte, as the pixels are compared
    bool m_valid = false;
    std::vector<QRgb> m_seen; // the pixels the runs were taken from, row after row
    std::vector<Runs> m_rows;
    Runs m_scratch;
    std::vector<QRect> m_rects;
    QRegion m_region;
};

} // namespace wendimore
