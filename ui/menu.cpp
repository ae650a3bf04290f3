// SPDX-License-Identifier: MIT
#include "ui/menu.h"

#include <QActionGroup>

namespace wendimore {

MenuItem::MenuItem(const QString &caption, const QString &hint, QObject *parent) : QAction(caption, parent)
{
    setToolTip(hint);
    setStatusTip(hint);
    // A checkable action has flipped its tick, and its group unticked the others, already.
    connect(this, &QAction::triggered, this, [this] { runHandler(); });
}

void MenuItem::setAutoCheck(bool on) { setCheckable(on); }

void MenuItem::setRadioGroup(int group)
{
    if (group == 0 || !parent())
        return;
    // Items of an exclusive action group are drawn with the round mark of radio items; the
    // optional kind lets a click untick the ticked item without ticking another.
    const QByteArray name = "radioGroup" + QByteArray::number(group);
    auto *actions = parent()->findChild<QActionGroup *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (!actions) {
        actions = new QActionGroup(parent());
        actions->setObjectName(QString::fromLatin1(name));
        actions->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    actions->addAction(this);
}

void MenuItem::setTicked(bool on)
{
    // A tick set from code must show even on an item that the user cannot tick.
    if (!isCheckable())
        setCheckable(true);
    setChecked(on);
}

} // namespace wendimore
