#pragma once

#include "PellixGlobal.h"

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

namespace kalui {

// A modal busy spinner: a turning image, a text and Cancel. exec() returns (with 1) once
// OnImmediatelyStopChase() has been called, also when that happened before exec() started.
// Cancel only reports SignalCancel(); the owner stops its work, which in turn stops the spinner.
class PELLIX_EXPORT ChaseImageDialog : public QDialog
{
    Q_OBJECT
public:
    ChaseImageDialog(QWidget *parent, const QString &imagePath, const QString &text, bool hideCancel = false,
                     bool translucent = false);

    void setText(const QString &text);
    void setStopBtnVisible(bool visible);
    QString text() const;
    bool isStopped() const { return m_stopped; }
    QPushButton *cancelButton() const { return m_cancelButton; }

    int exec() override;

public slots:
    void OnImmediatelyStopChase();

signals:
    void SignalCancel();

protected:
    void showEvent(QShowEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void paintImage();

    QPixmap m_image;
    QLabel *m_imageLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QPushButton *m_cancelButton = nullptr;
    int m_angle = 0;
    int m_timerId = 0;
    bool m_stopped = false;
};

} // namespace kalui
