// SPDX-License-Identifier: MIT
#include "ui/status_text.h"

#include "ui/controls.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <utility>

namespace wendimore {

StatusText::StatusText(QWidget *parent) : QWidget(parent) { installAccessibleControls(); }

void StatusText::setText(const QString &text)
{
    if (text == m_text)
        return;
    const QString before = std::exchange(m_text, text);
    update(changedPart(before, m_text));
    // Assistive tools read the text as the name of the status bar that holds it.
    if (QAccessible::isActive() && parentWidget()) {
        QAccessibleEvent renamed(parentWidget(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

QSize StatusText::minimumSizeHint() const
{
    const QFontMetricsF metrics(font());
    const QMargins m = contentsMargins();
    return QSize(int(std::ceil(metrics.horizontalAdvance(m_text))) + m.left() + m.right(),
                 int(std::ceil(metrics.height())) + m.top() + m.bottom());
}

QRect StatusText::changedPart(const QString &before, const QString &after) const
{
    const QRect box = contentsRect();
    // A text of another width sits elsewhere once centred: every character moves.
    const QFontMetricsF metrics(font());
    const qreal width = metrics.horizontalAdvance(after);
    if (before.size() != after.size() || metrics.horizontalAdvance(before) != width)
        return box;
    qsizetype same = 0;
    while (same < after.size() && before[same] == after[same])
        ++same;
    // What follows the first changed character, measured on its own, ends where the whole text
    // ends. A glyph may reach a little beyond its advance, its neighbours may be kerned against it,
    // and the centred text is placed on whole pixels: the part grows by half a line on either side.
    const qreal end = box.left() + (box.width() + width) / 2;
    const qreal changed
        = std::max(metrics.horizontalAdvance(after.mid(same)), metrics.horizontalAdvance(before.mid(same)));
    const qreal margin = std::ceil(metrics.height() / 2);
    const int left = int(std::floor(end - changed - margin));
    const int right = int(std::ceil(end + margin));
    return QRect(left, box.top(), right - left, box.height()) & box;
}

void StatusText::paintEvent(QPaintEvent *)
{
    // As a QLabel draws plain text: through the style, in the palette's text role.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const Qt::AlignmentFlag direction = m_text.isRightToLeft() ? Qt::AlignmentFlag(Qt::TextForceRightToLeft)
                                                               : Qt::AlignmentFlag(Qt::TextForceLeftToRight);
    style()->drawItemText(&painter, contentsRect(), int(Qt::AlignCenter) | direction, option.palette, isEnabled(),
                          m_text, foregroundRole());
}

} // namespace wendimore
