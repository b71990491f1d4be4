#pragma once

#include "kalui/BaseDialog.h"

namespace Ui {
class InquiryIfUpdatePromptDialog;
}

// The first-run question whether update detection is wanted; confirm (Enable) ends exec() with 1.
class InquiryIfUpdatePromptDialog : public kalui::BaseDialog
{
    Q_OBJECT
public:
    explicit InquiryIfUpdatePromptDialog(QWidget *parent = nullptr);
    ~InquiryIfUpdatePromptDialog() override;

    QString text() const;

private:
    void init();

    Ui::InquiryIfUpdatePromptDialog *ui;
};
