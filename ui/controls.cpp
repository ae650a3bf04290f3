// SPDX-License-Identifier: MIT
#include "ui/controls.h"

#include "ui/system_colours.h"

#include <QAccessible>
#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

namespace wendimore {

// ---- SpinEdit ---------------------------------------------------------------------------

SpinEdit::SpinEdit(int minValue, int maxValue, int value, QWidget *parent)
    : QAbstractSpinBox(parent), m_min(minValue), m_max(maxValue)
{
    installAccessibleControls();
    // m_text and the editor are filled before the signal is connected, so construction neither
    // runs onChange nor sends an accessibility event.
    m_text = QString::number(clamp(value));
    lineEdit()->setText(m_text);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { textEdited(); });
}

// Equal limits mean no limit: with 0 and 0 a 7 stays 7. With 1 and 60 a 75 becomes 60 and a 0
// becomes 1.
int SpinEdit::clamp(int v) const
{
    if (m_min == m_max)
        return v;
    return std::max(m_min, std::min(m_max, v));
}

int SpinEdit::value() const
{
    // The number is parsed from the text on each call and not clamped here: in a field up to 60, a
    // typed 75 reads as 75 until the focus leaves. Empty text, "12a" or a number too big for int
    // reads as the minimum.
    bool ok = false;
    const int v = m_text.trimmed().toInt(&ok);
    return ok ? v : m_min;
}

void SpinEdit::setValue(int v)
{
    // The texts are compared, not the numbers: after a typed "007", setting 7 still rewrites the
    // field as "7" and runs the handler.
    const QString text = QString::number(clamp(v));
    if (text == m_text)
        return;
    // Setting the editor's text comes back through textEdited(), which runs the handler.
    lineEdit()->setText(text);
}

void SpinEdit::textEdited()
{
    const QString text = lineEdit()->text();
    if (text == m_text)
        return;
    // Stored before the handler runs, so value() is already new there. A handler that calls
    // setValue() re-enters this method, and the comparison above ends the round once the text
    // settles.
    m_text = text;
    if (onChange)
        onChange();
    // Built after the handler, so it carries the value the handler may have corrected.
    QAccessibleValueChangeEvent changed(this, value());
    QAccessible::updateAccessibility(&changed);
}

// Text that is not a number steps from the minimum. At a limit the clamped text equals the old
// one, so nothing changes and no handler runs.
void SpinEdit::stepBy(int steps) { setValue(value() + steps); }

// Both arrows stay live even at the ends; clamp() inside setValue() holds the limits.
QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

void SpinEdit::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+PageUp and Ctrl+PageDown turn the page the field is on, not the number.
    if ((event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)
        && (event->modifiers() & Qt::ControlModifier)) {
        // An ignored key travels up the parents to PageControl::keyPressEvent(). The base class
        // would take it as a step of the number.
        event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    // A number typed beyond the range is clamped when the field loses the focus.
    if (value() != clamp(value()))
        setValue(value());
    QAbstractSpinBox::focusOutEvent(event);
}

// ---- CheckBox ---------------------------------------------------------------------------

CheckBox::CheckBox(const QString &caption, bool checked, QWidget *parent) : QCheckBox(caption, parent)
{
    // Checked before the connection is made, so the starting state does not count as a flip.
    setChecked(checked);
    connect(this, &QCheckBox::toggled, this, [this] {
        if (onClick)
            onClick();
    });
}

// ---- RadioButton ------------------------------------------------------------------------

RadioButton::RadioButton(const QString &caption, bool checked, QWidget *parent) : QRadioButton(caption, parent)
{
    installAccessibleControls();
    // Qt's own exclusivity cannot leave a set with nothing checked, so the set is kept here.
    setAutoExclusive(false);
    // Also set before the connection: a button built checked does not uncheck its siblings, so
    // whoever builds a set must pass true for one button at most.
    setChecked(checked);
    // Unchecking is ignored here, so clearing the siblings in becameChecked() does not set off
    // further rounds.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            becameChecked();
    });
}

void RadioButton::nextCheckState()
{
    // Clicking a checked radio button leaves it checked.
    if (!isChecked())
        setChecked(true);
}

void RadioButton::becameChecked()
{
    if (QWidget *owner = parentWidget()) {
        // Direct children only: radio buttons in a nested box belong to another set and keep their
        // state.
        for (RadioButton *sibling : owner->findChildren<RadioButton *>(Qt::FindDirectChildrenOnly))
            if (sibling != this)
                sibling->setChecked(false);
    }
    // Runs last, so the handler finds the siblings already unchecked.
    if (onClick)
        onClick();
}

// ---- RadioGroup -------------------------------------------------------------------------

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, int columns, int itemIndex, QWidget *parent)
    : QGroupBox(caption, parent)
{
    auto *grid = new QGridLayout(this);
    // Rounds up, and columns must be above 0. Seven items in 3 columns give (7 + 2) / 3 = 3 rows,
    // and item 4 lands in row 1, column 1. With no items rows is 0, but the loop that divides by
    // it does not run.
    const int rows = (int(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new RadioButton(items[i], false, this);
        grid->addWidget(button, i % rows, i / rows);
        button->onClick = [this, i] { itemChecked(i); };
        m_items.push_back(button);
    }
    if (itemIndex >= 0 && itemIndex < int(m_items.size())) {
        // Set before the check, so itemChecked() sees no change and the starting selection runs no
        // handler. An index out of range leaves nothing checked and m_index at -1.
        m_index = itemIndex;
        m_items[size_t(itemIndex)]->setChecked(true);
    }
}

void RadioGroup::setItemIndex(int index)
{
    // With 3 items, 7 becomes 2 and -5 becomes -1. An empty group gives -1, which equals m_index,
    // so m_items is not touched.
    index = std::max(-1, std::min(count() - 1, index));
    if (index == m_index)
        return;
    // m_index is a valid item here, because it differs from -1. Unchecking runs no button handler,
    // so m_index must be reset by hand and onClick stays silent.
    if (index < 0) {
        m_items[size_t(m_index)]->setChecked(false);
        m_index = -1;
        return;
    }
    m_items[size_t(index)]->setChecked(true); // runs itemChecked()
}

// User clicks and setItemIndex() both arrive here through the button's onClick, after the previous
// item was unchecked.
void RadioGroup::itemChecked(int index)
{
    if (index == m_index)
        return;
    // Stored before the handler, which may then read itemIndex() or select another item.
    m_index = index;
    if (onClick)
        onClick();
}

// ---- Panel ------------------------------------------------------------------------------

Panel::Panel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    installAccessibleControls();
}

// A caption takes the place of the colour text: purpose "Hands" with caption "Auto" gives "Hands
// Auto", and without a purpose just "Auto".
QString Panel::spokenName() const
{
    const QString shown = m_caption.isEmpty() ? QString::fromStdString(colorToRgbStr(m_colour)) : m_caption;
    return m_purpose.isEmpty() ? shown : m_purpose + QLatin1Char(' ') + shown;
}

void Panel::setColour(TColor c)
{
    if (c == m_colour)
        return;
    m_colour = c;
    update();
    // A caption hides the colour from spokenName(), so the name changes with the colour only when
    // there is none.
    if (m_caption.isEmpty()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    emit colourChanged();
}

void Panel::setCaption(const QString &text)
{
    if (text == m_caption)
        return;
    m_caption = text;
    update();
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void Panel::setFontColour(TColor c)
{
    if (c == m_fontColour)
        return;
    m_fontColour = c;
    update();
}

void Panel::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before QFrame::paintEvent() opens its own, since a
        // widget takes one active painter at a time.
        QPainter p(this);
        p.fillRect(contentsRect(), resolveColour(m_colour));
        if (!m_caption.isEmpty()) {
            p.setPen(resolveColour(m_fontColour));
            p.drawText(contentsRect(), Qt::AlignCenter, m_caption);
        }
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = contentsRect().adjusted(1, 1, -1, -1);
            focus.backgroundColor = resolveColour(m_colour);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
    QFrame::paintEvent(event);
}

void Panel::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the panel cancels the click, as with a push button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
        onClick();
    QFrame::mouseReleaseEvent(event);
}

void Panel::keyPressEvent(QKeyEvent *event)
{
    // Auto-repeat is left out so that a held key clicks once. The keypad flag is masked because
    // the keypad's Enter carries it.
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // The key is consumed even without a handler, so it does not reach a parent such as a
        // dialog with a default button.
        event->accept();
        if (onClick)
            onClick();
        return;
    }
    QFrame::keyPressEvent(event);
}

// ---- Button -----------------------------------------------------------------------------

Button::Button(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

// ---- FixedTabBar, PageControl ----------------------------------------------------------

void FixedTabBar::setTabWidth(int width)
{
    if (width == m_tabWidth)
        return;
    m_tabWidth = width;
    updateGeometry();
    adjustSize();
    update();
}

QSize FixedTabBar::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    // Width 0, the initial value, keeps the style's own width for each tab; the height comes from
    // the style either way.
    if (m_tabWidth > 0)
        size.setWidth(m_tabWidth);
    return size;
}

bool FixedTabBar::event(QEvent *event)
{
    // The tab strips show no hint, not even an enclosing control's.
    if (event->type() == QEvent::ToolTip) {
        QToolTip::hideText();
        event->accept();
        return true;
    }
    return QTabBar::event(event);
}

PageControl::PageControl(QWidget *parent)
    : QWidget(parent), m_tabs(new FixedTabBar(this)), m_stack(new QStackedWidget(this)), m_blank(new QWidget(m_stack))
{
    m_tabs->setExpanding(false);
    m_tabs->setFocusPolicy(Qt::StrongFocus);
    // Tabs of a fifth or a quarter of the width always fit; no scroll arrows to stop at.
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setDrawBase(true);
    // The blank must go in first: page i sits at stack index i + 1, which page() and
    // setActivePageIndex() rely on.
    m_stack->addWidget(m_blank);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabs);
    layout->addWidget(m_stack, 1);
    m_stack->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // Needed besides currentChanged: while the blank shows, the bar still has a current tab, and
    // clicking that one emits no currentChanged.
    connect(m_tabs, &QTabBar::tabBarClicked, this, [this](int i) { setActivePageIndex(i); });
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int i) { setActivePageIndex(i); });
    m_stack->setCurrentWidget(m_blank);
}

void PageControl::addPage(QWidget *page, const QString &caption)
{
    m_stack->addWidget(page);
    // The first addTab() makes its tab current; the block leaves activation to the explicit call
    // below.
    const QSignalBlocker block(m_tabs);
    m_tabs->addTab(caption);
    // The first page added becomes active. The tab must exist by now, because pageCount() counts
    // tabs.
    if (m_active < 0)
        setActivePageIndex(0);
}

void PageControl::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    int step = 0;
    if (mods == Qt::ControlModifier && (key == Qt::Key_Tab || key == Qt::Key_PageDown))
        step = 1;
    else if ((mods == (Qt::ControlModifier | Qt::ShiftModifier) && (key == Qt::Key_Backtab || key == Qt::Key_Tab))
             || (mods == Qt::ControlModifier && key == Qt::Key_PageUp))
        step = -1;
    // Passed on, the key can reach an outer page control. The count test also keeps the modulo
    // below from dividing by zero.
    if (step == 0 || pageCount() == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Round the pages, as the user's tabbed dialogs do; with no page active the first or last.
    const int from = m_active < 0 ? (step > 0 ? -1 : 0) : m_active;
    // With 4 pages, forward from 3 gives (3 + 1 + 4) % 4 = 0 and back from 0 gives 3. With none
    // active, forward starts from -1 and gives 0, back gives 3.
    setActivePageIndex((from + step + pageCount()) % pageCount());
}

int PageControl::pageCount() const { return m_tabs->count(); }

QWidget *PageControl::page(int index) const
{
    // The stack's first widget is the blank shown while no page is active.
    return index >= 0 && index < pageCount() ? m_stack->widget(index + 1) : nullptr;
}

void PageControl::setActivePageIndex(int index)
{
    if (index < 0 || index >= pageCount()) {
        // The tab bar keeps its current tab; only the stack turns to the blank.
        m_active = -1;
        m_stack->setCurrentWidget(m_blank);
        return;
    }
    m_active = index;
    {
        // Without the block, currentChanged would call this method again from inside itself.
        const QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(index);
    }
    m_stack->setCurrentIndex(index + 1);
}

// ---- Timer ------------------------------------------------------------------------------

Timer::Timer(int intervalMs, bool enabled, QObject *parent) : QObject(parent), m_interval(intervalMs)
{
    m_timer.setInterval(intervalMs);
    // fire() looks up onTimer at each tick, so the handler can be set or replaced after
    // construction.
    connect(&m_timer, &QTimer::timeout, this, [this] { fire(); });
    if (enabled)
        m_timer.start();
}

void Timer::setEnabled(bool on)
{
    // Starting a running timer again would begin its wait anew.
    if (on == m_timer.isActive())
        return;
    if (on)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}

void Timer::setInterval(int ms)
{
    if (ms == m_interval)
        return;
    m_interval = ms;
    // QTimer restarts a running timer's wait when its interval is set.
    m_timer.setInterval(ms);
}

// ---- Windows ----------------------------------------------------------------------------

void setKeepAbove(QWidget *window, bool on)
{
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    if (flags == window->windowFlags())
        return;
    // QWidget::setWindowFlags would hide the window; tell Qt and the window system directly.
    window->overrideWindowFlags(flags);
    // The handle is null until the native window exists; until then the flags stored above are
    // enough.
    if (QWindow *handle = window->windowHandle())
        handle->setFlags(flags);
}

// ---- Hint switch ------------------------------------------------------------------------

namespace {

class HintFilter : public QObject {
public:
    bool enabled = false;
    // Installed on the application, it sees each event before its receiver does, and returning
    // true stops the tooltip there.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!enabled && event->type() == QEvent::ToolTip) {
            QToolTip::hideText();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

HintFilter *hintFilter()
{
    // Built on first use, which must come after QApplication exists because the filter is
    // installed on it. It lives until the program ends.
    static HintFilter *filter = [] {
        auto *f = new HintFilter;
        qApp->installEventFilter(f);
        return f;
    }();
    return filter;
}

} // namespace

void setHintsEnabled(bool on)
{
    // The filter stops new hints; one already on screen has to be hidden separately.
    hintFilter()->enabled = on;
    if (!on)
        QToolTip::hideText();
}

// Asking first also installs the filter, switched off, so hints then stay hidden until
// setHintsEnabled(true).
bool hintsEnabled() { return hintFilter()->enabled; }

} // namespace wendimore
