#pragma once

#include "PellixGlobal.h"

#include <QComboBox>
#include <QFileDialog>

#include <functional>

class QToolButton;

namespace kalui {

// An editable path box with a browse button; its current text is the path.
class PELLIX_EXPORT PathComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit PathComboBox(QWidget *parent = nullptr);

    // QFileDialog::ExistingFile (default), AnyFile (a file to write), Directory.
    void SetFileMode(QFileDialog::FileMode mode);
    QFileDialog::FileMode fileMode() const { return m_fileMode; }
    // A file-dialog filter such as "CSV (*.csv)".
    void SetFilter(const QString &filter);
    // Where the browse dialog opens when the box holds no path.
    void SetDirectory(const QString &directory);
    void setErrorState(bool error);
    bool errorState() const { return m_error; }

    QToolButton *browseButton() const { return m_browseButton; }

    // Chooses a path as the browse button does (also used by tests through a chooser function).
    using Chooser = std::function<QString(PathComboBox *)>;
    static void setChooser(const Chooser &chooser);

public slots:
    void browse();

signals:
    // false while the browse dialog is open, true after it has closed.
    void signalCloseMenuWidget(bool closed);
    // A path was chosen through the browse dialog.
    void signalPathChosen(const QString &path);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString startFolder() const;

    QToolButton *m_browseButton = nullptr;
    QFileDialog::FileMode m_fileMode = QFileDialog::ExistingFile;
    QString m_filter;
    QString m_directory;
    bool m_error = false;
};

} // namespace kalui
