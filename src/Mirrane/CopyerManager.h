#pragma once

#include "MirraneGlobal.h"

#include <QObject>
#include <QVector>

namespace Mirrane {

class BaseCopyer;

// Owns one template copyer per parameter group and makes clones of any copyer for the writes to a target.
class MIRRANE_EXPORT CopyerManager : public QObject
{
    Q_OBJECT

public:
    // Creates the template copyer of every group.
    CopyerManager();
    // Deletes the template copyers; clones handed out stay their callers'.
    ~CopyerManager() override;

    // The template copyers in creation order; they stay owned by the manager.
    QVector<BaseCopyer *> getAllMirrane();
    // A new copyer of the source's group carrying the source's record, or null for an unknown group.
    // The caller owns it.
    BaseCopyer *creatMirrane(BaseCopyer *source);

private:
    void createrAllMirrane();
    static BaseCopyer *createByType(int type);

    QVector<BaseCopyer *> m_copyers;
};

} // namespace Mirrane
