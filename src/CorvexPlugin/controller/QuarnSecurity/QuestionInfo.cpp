/*
 * Registers both question types by name, as queued signals need, and returns the single question's
 * id.
 */
#include "QuestionInfo.h"

namespace CorvexPlugin {

int registerQuestionInfoMetaType()
{
    static const int id = [] {
        qRegisterMetaType<QVector<QuestionInfo>>("QVector<CorvexPlugin::QuestionInfo>");
        return qRegisterMetaType<QuestionInfo>("CorvexPlugin::QuestionInfo");
    }();
    return id;
}

} // namespace CorvexPlugin
