// SPDX-License-Identifier: MIT
// What assistive tools see of the control kit, through Qt's accessibility interfaces, so that
// AT-SPI on Linux and UI Automation on Windows get the same.
#include "ui/controls.h"
#include "ui/status_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QSet>
#include <QStatusBar>
#include <QTimer>

namespace wendimore {

namespace {

QString withoutMnemonic(QString text)
{
    text.remove(QLatin1Char('&'));
    return text;
}

// A control whose one action of its own is offered while it is enabled.
class AccessibleWithAction : public QAccessibleWidget {
public:
    AccessibleWithAction(QWidget *w, QAccessible::Role role, const QString &action)
        : QAccessibleWidget(w, role), m_action(action)
    {
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << m_action;
        return names + QAccessibleWidget::actionNames();
    }

private:
    QString m_action;
};

// A colour panel and an RGB panel are push buttons: Press does what a click does.
class AccessiblePanel : public AccessibleWithAction {
public:
    explicit AccessiblePanel(Panel *panel) : AccessibleWithAction(panel, QAccessible::Button, pressAction()) { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return panel()->spokenName();
        return QAccessibleWidget::text(t);
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (!widget()->isEnabled())
            return;
        // After the request returns: a colour panel opens a modal dialog, which would keep the
        // assistive tool waiting for its answer.
        QTimer::singleShot(0, panel(), [p = panel()] {
            if (p->isEnabled() && p->onClick)
                p->onClick();
        });
    }

private:
    Panel *panel() const { return static_cast<Panel *>(widget()); }
};

// Our radio buttons keep their set themselves, so Qt would present them as check boxes and let
// Toggle uncheck the checked one, leaving the set with nothing chosen. Toggle selects, as a click.
class AccessibleRadioButton : public AccessibleWithAction {
public:
    explicit AccessibleRadioButton(RadioButton *button)
        : AccessibleWithAction(button, QAccessible::RadioButton, toggleAction())
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return withoutMnemonic(button()->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }

    void doAction(const QString &action) override
    {
        if (action == toggleAction() || action == pressAction()) {
            if (widget()->isEnabled() && !button()->isChecked())
                button()->setChecked(true);
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    RadioButton *button() const { return static_cast<RadioButton *>(widget()); }
};

// The status bar reads as the text its status text shows, whole, and has no children of its own:
// one object renamed each second, which a screen reader reads on demand.
class AccessibleStatusBar : public QAccessibleWidget {
public:
    explicit AccessibleStatusBar(QStatusBar *bar) : QAccessibleWidget(bar, QAccessible::StatusBar) { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto *status = widget()->findChild<StatusText *>(QString(), Qt::FindDirectChildrenOnly))
                return status->text();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
};

QAccessibleInterface *controlsFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("wendimore::Panel"))
        return new AccessiblePanel(static_cast<Panel *>(object));
    if (className == QLatin1String("wendimore::RadioButton"))
        return new AccessibleRadioButton(static_cast<RadioButton *>(object));
    if (className == QLatin1String("QStatusBar")
        && object->findChild<StatusText *>(QString(), Qt::FindDirectChildrenOnly))
        return new AccessibleStatusBar(static_cast<QStatusBar *>(object));
    return nullptr;
}

// The caption a listener hears for a control, and the group box it sits in.
QString captionOf(QWidget *control)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return withoutMnemonic(button->text());
    if (qobject_cast<SpinEdit *>(control) && control->parentWidget())
        for (QLabel *label : control->parentWidget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            if (label->buddy() == control)
                return withoutMnemonic(label->text());
    return QString();
}

QGroupBox *groupOf(QWidget *control)
{
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget())
        if (auto *box = qobject_cast<QGroupBox *>(w))
            return box;
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    // Installed after QApplication's own factory, so that ours answers first for QStatusBar too.
    static const bool installed = [] {
        QAccessible::installFactory(controlsFactory);
        return true;
    }();
    (void)installed;
}

void nameAlikeControls(QWidget *window)
{
    QHash<QString, QSet<QGroupBox *>> groupsOfCaption;
    QList<QPair<QWidget *, QString>> captioned;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (qobject_cast<RadioGroup *>(control))
            continue;
        const QString caption = captionOf(control);
        QGroupBox *group = groupOf(control);
        if (caption.isEmpty() || !group)
            continue;
        groupsOfCaption[caption].insert(group);
        captioned.append({control, caption});
    }
    for (const auto &[control, caption] : captioned)
        if (groupsOfCaption[caption].size() > 1)
            control->setAccessibleName(withoutMnemonic(groupOf(control)->title()) + QLatin1Char(' ') + caption);
}

} // namespace wendimore
