#pragma once

#include "ui/CorvexFunctions/StateCheckWidget/StateItem.h"

#include <QWidget>

namespace Ui {
class StateChectItem;
}

namespace CorvexPlugin {

// One result tile of the state-check page: the item's title, icon and two to four counts of the last run,
// with a details button.
class StateChectItem : public QWidget
{
    Q_OBJECT

public:
    StateChectItem(StateItem item, QWidget *parent);
    ~StateChectItem() override;

    // A negative count shows "/".
    void setItemNumbers(int first, int second, int third, int fourth);
    StateItem item() const { return m_item; }

signals:
    void signalDisplayDetails(StateItem currentState);

public slots:
    void onDisplayDetails();

private:
    void initUi();
    void initTitle();
    void initLogo();
    void initItems();
    void initConnection();

    Ui::StateChectItem *ui;
    StateItem m_item;
};

} // namespace CorvexPlugin
