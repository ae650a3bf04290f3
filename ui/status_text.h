#pragma once
// A line of text centred in its box, drawn as a plain QLabel draws it, for a text that changes
// often and mostly at its end: a clock's status text, new every second. A new text repaints only
// from the first character that changed, where the text keeps its width, and never asks the
// window to lay itself out again: its size is the one its layout gives it, whatever the text.
#include <QString>
#include <QWidget>

#include <optional>

namespace wendimore {

class StatusText : public QWidget {
public:
    explicit StatusText(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    Qt::Alignment alignment() const { return Qt::AlignCenter; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The part of the box that the change from `before` (`beforeWidth` wide) to `after`
    // (`afterWidth` wide) repaints.
    QRect changedPart(const QString &before, qreal beforeWidth, const QString &after, qreal afterWidth) const;

    QString m_text;
    // The width of m_text in the current font, once measured.
    std::optional<qreal> m_width;
};

} // namespace wendimore
