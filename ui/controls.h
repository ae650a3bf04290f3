// SPDX-License-Identifier: MIT
#pragma once
// Our control kit. Each control runs its handler inside the call that changes its value, and
// only when the value really changes, whether the change comes from the user or from code.
#include "base/colour.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <functional>
#include <vector>

class QStackedWidget;

namespace wendimore {

using Handler = std::function<void()>;

// Whole-number field. Setting Value clamps into [min, max] (not when they are equal) and runs the
// change handler when the text changes. A text that is not a whole number reads as the minimum.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // What assistive tools read and set through Qt's spin box interface.
    Q_PROPERTY(int value READ value WRITE setValue USER true)
    Q_PROPERTY(int minimum READ minValue)
    Q_PROPERTY(int maximum READ maxValue)
    Q_PROPERTY(int stepSize READ stepSize CONSTANT)
public:
    SpinEdit(int minValue, int maxValue, int value, QWidget *parent = nullptr);

    int value() const;
    void setValue(int v);
    int minValue() const { return m_min; }
    int maxValue() const { return m_max; }
    void setMinValue(int v) { m_min = v; }
    // Changing the maximum leaves the value as it is.
    void setMaxValue(int v) { m_max = v; }
    int stepSize() const { return 1; }

    Handler onChange;

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void textEdited();
    int clamp(int v) const;

    int m_min;
    int m_max;
    QString m_text;
};

// Check box: the click handler runs whenever the state flips.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString &caption, bool checked = false, QWidget *parent = nullptr);
    Handler onClick;
};

// Radio button: the buttons sharing a parent form one set. Checking one unchecks its siblings and
// then runs its click handler; unchecking (possible from code) runs nothing.
class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButton(const QString &caption, bool checked = false, QWidget *parent = nullptr);
    Handler onClick;

protected:
    void nextCheckState() override;

private:
    void becameChecked();
};

// Captioned frame of exclusive items, laid out in columns filled top to bottom.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString &caption, const QStringList &items, int columns, int itemIndex, QWidget *parent = nullptr);

    int itemIndex() const { return m_index; }
    // Below -1 becomes -1, past the end the last item; the handler runs when another item is selected.
    void setItemIndex(int index);
    int count() const { return int(m_items.size()); }
    RadioButton *item(int index) const { return m_items[size_t(index)]; }

    Handler onClick;

private:
    void itemChecked(int index);

    std::vector<RadioButton *> m_items;
    int m_index = -1;
};

// Clickable panel: a colour swatch or a caption on its own background. It takes the focus by Tab
// and by click, and Space or Enter clicks it as the mouse does.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget *parent = nullptr);

    TColor colour() const { return m_colour; }
    void setColour(TColor c);
    QString caption() const { return m_caption; }
    void setCaption(const QString &text);
    TColor fontColour() const { return m_fontColour; }
    void setFontColour(TColor c);
    // What the panel colours, for assistive tools: they read it as a button named after it and the
    // colour's RGB text (or the caption, where the panel shows one).
    QString purpose() const { return m_purpose; }
    void setPurpose(const QString &purpose) { m_purpose = purpose; }
    QString spokenName() const;

    Handler onClick;

signals:
    // After the colour really changed, whoever changed it.
    void colourChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TColor m_colour = clBtnFace;
    TColor m_fontColour = clWindowText;
    QString m_caption;
    QString m_purpose;
};

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(const QString &caption, QWidget *parent = nullptr);
    Handler onClick;
};

// Tab strip whose tabs all share one fixed width; it shows no hints of its own.
class FixedTabBar : public QTabBar {
    Q_OBJECT
public:
    using QTabBar::QTabBar;
    void setTabWidth(int width);

protected:
    QSize tabSizeHint(int index) const override;
    bool event(QEvent *event) override;

private:
    int m_tabWidth = 0;
};

// Tabbed pages. An index outside the pages leaves no page active and reads back as -1.
// Ctrl+Tab and Ctrl+PageDown go to the next page, Ctrl+Shift+Tab and Ctrl+PageUp to the previous
// one, from the tabs or from anywhere on the page; the innermost page control around the focus
// answers. The tabs take the focus, and the arrow keys move between them.
class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr);

    void addPage(QWidget *page, const QString &caption);
    int pageCount() const;
    QWidget *page(int index) const;
    int activePageIndex() const { return m_active; }
    void setActivePageIndex(int index);
    void setTabWidth(int width) { m_tabs->setTabWidth(width); }
    FixedTabBar *tabBar() const { return m_tabs; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    FixedTabBar *m_tabs;
    QStackedWidget *m_stack;
    QWidget *m_blank;
    int m_active = -1;
};

// Repeating timer whose interval and running state change only when they really change: setting
// the same interval again does not restart the wait.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(int intervalMs, bool enabled, QObject *parent = nullptr);

    bool enabled() const { return m_timer.isActive(); }
    void setEnabled(bool on);
    int interval() const { return m_interval; }
    void setInterval(int ms);
    // Milliseconds until the next tick, -1 while stopped.
    int remainingTime() const { return m_timer.remainingTime(); }
    // Runs the tick handler as if the timer had fired (tests and callers that need a tick now).
    void fire()
    {
        if (onTimer)
            onTimer();
    }

    Handler onTimer;

private:
    QTimer m_timer;
    int m_interval;
};

// Gives assistive tools (Qt's accessibility interfaces: AT-SPI, UI Automation) this kit's controls
// as what they are: panels as push buttons, radio buttons as radio buttons that keep their set
// exclusive, the status bar as the text it shows. Each control calls it; the first call installs it.
void installAccessibleControls();

// Names the captioned controls under `window` whose caption a control of another group box shares
// ("表示" under 目盛 and under 内枠) after their group as well, so that a listener tells them apart.
// A spin field's caption is its buddy label's.
void nameAlikeControls(QWidget *window);

// Keeps a top-level window above others or not, without hiding or recreating it.
void setKeepAbove(QWidget *window, bool on);

// The application-wide hint switch: while off no tooltip shows anywhere in the program.
void setHintsEnabled(bool on);
bool hintsEnabled();

} // namespace wendimore
