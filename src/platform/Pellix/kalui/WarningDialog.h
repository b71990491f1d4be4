#pragma once

#include "PellixGlobal.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalui {

// A small notice placed at a point: a picture, a text, optionally a line edit and a label, and OK.
class PELLIX_EXPORT WarningDialog : public QDialog
{
    Q_OBJECT
public:
    // Picture types: 0 information, 1 success/notice, 2 warning, 3 error.
    enum PictureType { Information = 0, Notice = 1, Warning = 2, Error = 3 };

    WarningDialog(int pictureType, const QString &text, QWidget *parent = nullptr, bool withLineEdit = false,
                  bool withLabel = false);

    QString text() const;
    int pictureType() const { return m_pictureType; }
    QLineEdit *lineEdit() const { return m_lineEdit; }
    QLabel *extraLabel() const { return m_extraLabel; }

    static QString pictureOf(int pictureType);
    // Shows the notice modally with its top-left corner at pos; 1 when confirmed.
    static int showWarningDialog(const QPoint &pos, int pictureType, const QString &text, QWidget *parent = nullptr,
                                 bool withLineEdit = false, bool withLabel = false);

private:
    int m_pictureType;
    QLabel *m_textLabel = nullptr;
    QLineEdit *m_lineEdit = nullptr;
    QLabel *m_extraLabel = nullptr;
};

} // namespace kalui
