#include "ui/menu.h"

namespace wendimore {

MenuItem::MenuItem(const QString &caption, const QString &hint, QObject *parent) : QAction(caption, parent)
{
    setToolTip(hint);
    setStatusTip(hint);
    connect(this, &QAction::triggered, this, [this] {
        // A checkable action has flipped its tick already.
        if (isCheckable() && isChecked())
            untickSiblings();
        if (onClick)
            onClick();
    });
}

void MenuItem::setAutoCheck(bool on)
{
    setCheckable(on);
}

void MenuItem::setRadioGroup(int group)
{
    m_group = group;
}

void MenuItem::setTicked(bool on)
{
    // A tick set from code must show even on an item that the user cannot tick.
    if (!isCheckable())
        setCheckable(true);
    setChecked(on);
    if (on)
        untickSiblings();
}

void MenuItem::untickSiblings()
{
    if (m_group == 0 || !parent())
        return;
    for (MenuItem *item : parent()->findChildren<MenuItem *>())
        if (item != this && item->m_group == m_group)
            item->setChecked(false);
}

} // namespace wendimore
