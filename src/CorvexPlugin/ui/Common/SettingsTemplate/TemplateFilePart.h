#pragma once

#include "Public/Csv/SettingsTemplateFile.h"

#include <QWidget>

namespace Ui {
class TemplateFilePart;
}

namespace kalui {
class PathComboBox;
}

class QPushButton;

namespace CorvexPlugin {

class TipMessageItem;

// The file part of the template dialogs and panels: export of an empty template, the path field, its checks
// and its error line, and the reading of the chosen file into rows.
class TemplateFilePart : public QWidget
{
    Q_OBJECT

public:
    struct Template
    {
        QString title;  // line 1, never read back
        QString header; // line 2, never read back
        QString caption;
        QString proposedName;
    };

    explicit TemplateFilePart(QWidget *parent = nullptr);
    // A part filling `content` (a panel's content widget) edge to edge.
    static TemplateFilePart *fill(QWidget *content);
    ~TemplateFilePart() override;

    void setTemplate(const Template &content);
    void setExportVisible(bool visible);
    // Parent of the replace question and the export warning (default: this part's window).
    void setMessageParent(QWidget *parent);

    kalui::PathComboBox *pathComboBox() const;
    QPushButton *exportButton() const;
    QString path() const;

    // Shows the first failed check in the error line.
    bool checkFilePath(int maxLength = SettingsTemplateFile::MaxPathLength);
    // Checks the path and reads the rows; false with the error shown when the file cannot be read.
    bool readRows(QVector<SettingsTemplateFile::Row> &rows);
    // "The file is not correct." with the lines that were refused.
    void showFileProblems(const QStringList &problems);
    void showError(const QString &text);
    void clearError();

public slots:
    void onExpertTemplate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::TemplateFilePart *m_ui;
    Template m_template;
    QWidget *m_messageParent = nullptr;
};

} // namespace CorvexPlugin
