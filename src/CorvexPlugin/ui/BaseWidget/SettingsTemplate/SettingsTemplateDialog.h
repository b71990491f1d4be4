#pragma once

#include "ui/BaseWidget/BaseWidget.h"
#include "ui/Common/SettingsTemplate/TemplateFilePart.h"

namespace CorvexPlugin {

// Side panel that takes its settings from a template file: the file part, its export button and the reading
// on confirm. A member converts the rows and emits its own confirm signal.
class SettingsTemplateDialog : public BaseWidget
{
    Q_OBJECT

public:
    explicit SettingsTemplateDialog(QWidget *parent = nullptr);

    bool checkFilePath();
    TemplateFilePart *filePart() const { return m_part; }

public slots:
    void onExpertTemplate();
    void onOkButtonClicked();

protected:
    void setUpTemplate(const QString &panelTitle, const TemplateFilePart::Template &content);
    // Takes the rows of a read file; false when they give nothing to run. Refused lines go into `problems`
    // and keep the earlier result.
    virtual bool takeRows(const QVector<SettingsTemplateFile::Row> &rows, QStringList &problems) = 0;
    virtual void emitConfirm() = 0;

private:
    TemplateFilePart *m_part;
};

} // namespace CorvexPlugin
