#pragma once

#include "AbstractItemView.h"

namespace kalui {

class HeaderView;
class TableDelegate;

// The toolkit's table view: a HeaderView with the column-0 check box (role 386), a TableDelegate that
// draws the icon buttons of roles 436..439, and sorting. A click on a cell reports the role that was hit.
class PELLIX_EXPORT TableView : public AbstractItemView
{
    Q_OBJECT
public:
    explicit TableView(QWidget *parent = nullptr);

    HeaderView *headerView() const { return m_header; }
    void setModel(QAbstractItemModel *model) override;

signals:
    // role: the button role hit (436..439) or 356 when the click hit no button.
    void SignalClicked(const QModelIndex &index, int role);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int hitRole(const QModelIndex &index, QMouseEvent *event);

    HeaderView *m_header = nullptr;
    TableDelegate *m_delegate = nullptr;
};

} // namespace kalui
