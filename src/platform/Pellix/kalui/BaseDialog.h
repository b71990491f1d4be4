#pragma once

#include "PellixGlobal.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QFrame;
class QVBoxLayout;

namespace kalui {

class Widget;

// A frameless dialog with a title bar (title, optional minimise/maximise/help/close buttons), a centre
// area and a bottom bar with a confirm and a cancel button. Confirm ends exec() with 1, cancel with 0.
class PELLIX_EXPORT BaseDialog : public QDialog
{
    Q_OBJECT
public:
    BaseDialog(bool showMinimize, bool showMaximize, bool resizable, bool showHelp, bool showClose, bool showConfirm,
               bool showCancel, QWidget *parent = nullptr);

    // The content widget on which a form is set up.
    QWidget *getSetupUiWidget() const;
    // Replaces the content widget by another; the dialog takes ownership.
    void setCenterWidget(QWidget *widget);
    QWidget *centerWidget() const { return m_center; }
    void setCenterMargin(int margin);

    void setTitle(const QString &title);
    // The title bar widget (forms fix its height); titleText() is the title.
    QWidget *baseTitle() const { return m_titleBar; }
    QString titleText() const;
    void setTitleVisible(bool visible);
    void setBottomVisible(bool visible);

    void setConfirmText(const QString &text);
    void setCancelText(const QString &text);
    void setConfirmVisible(bool visible);
    void setCancelVisible(bool visible);
    void setConfirmEnabled(bool enabled);
    QPushButton *confirmButton() const { return m_confirmButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *closeButton() const { return m_closeButton; }

signals:
    void signalConfirm();
    void signalCancel();

protected slots:
    // Confirm and cancel; a subclass overrides these to check its input first.
    virtual void onConfirmClicked();
    virtual void onCancelClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QFrame *m_frame = nullptr;
    QWidget *m_titleBar = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    QVBoxLayout *m_centerLayout = nullptr;
    QWidget *m_center = nullptr;
    QWidget *m_bottomBar = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
};

} // namespace kalui
