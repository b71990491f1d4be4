#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

namespace CorvexPlugin {

// One security question of a device: its number in the fixed list of fifteen (1 to 15) and the answer as typed.
struct QuestionInfo
{
    int questionId = 0;
    QString answer;
};

// Registers "CorvexPlugin::QuestionInfo" and its list once; safe from any thread.
int registerQuestionInfoMetaType();

} // namespace CorvexPlugin

Q_DECLARE_METATYPE(CorvexPlugin::QuestionInfo)
Q_DECLARE_METATYPE(QVector<CorvexPlugin::QuestionInfo>)
