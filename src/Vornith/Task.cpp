/*
 * Plain base for device jobs: it keeps an integer result, while the job and stop hooks do nothing.
 */
#include "Task.h"

#include "MetaTypes.h"

namespace Vornith {

Task::Task()
    : QObject(nullptr)
    , m_result(0)
{
}

Task::~Task() = default;

void Task::execute() { }

void Task::stop() { }

int Task::result() const
{
    return m_result;
}

void Task::setResult(int result)
{
    m_result = result;
}

void Task::setOrder(unsigned long order)
{
    Q_UNUSED(order)
}

} // namespace Vornith
