/*
 * Builds the busy dialog that SpinnerWork::run shows modally while its worker runs; the caller
 * owns the returned object, and run deletes it on return.
 */
#include "ui/Tips/SpinnerWork.h"

namespace CorvexPlugin {

namespace {
const char *const kLoadingImage = ":/CommonSkin/Loading/Images/Public/Control/Loading/Obj-1.png";
} // namespace

kalui::ChaseImageDialog *SpinnerWork::createSpinner(QWidget *parent)
{
    return new kalui::ChaseImageDialog(parent, QLatin1String(kLoadingImage),
                                       kalui::ChaseImageDialog::tr("Loading..."), true, false);
}

} // namespace CorvexPlugin
