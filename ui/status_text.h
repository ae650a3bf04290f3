// SPDX-License-Identifier: MIT
#pragma once
// A line of text centred in its box, drawn as a plain QLabel draws it, for a text that changes
// often and mostly at its end: a clock's status text, new every second. A new text repaints only
// from the first character that changed, where the text keeps its width, and never asks the
// window to lay itself out again: its size is the one its layout gives it, whatever the text.
#include <QString>
#include <QWidget>

namespace wendimore {

class StatusText : public QWidget {
    Q_OBJECT
public:
    explicit StatusText(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    Qt::Alignment alignment() const { return Qt::AlignCenter; }
    // The text now shown, whole; a new text does not ask for a new layout, so whoever lays the
    // window out for it calls updateGeometry() first.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The part of the box that the change from `before` to `after` repaints.
    QRect changedPart(const QString &before, const QString &after) const;

    QString m_text;
};

} // namespace wendimore
