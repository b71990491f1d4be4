/*
 * Builds one template copyer per group type in listing order and deletes them with the manager. A
 * clone is made in two steps: createByType picks the class from the source's type number, then
 * copyRecordsFrom brings over the records and the read state. The type number therefore ties
 * together kCreationOrder, the switch and the constructor of each copyer, and a new group needs
 * all three to agree.
 */
#include "CopyerManager.h"

#include "BaseCopyer.h"
#include "CCDMirrane.h"
#include "CompressMirrane.h"
#include "DSTMirrane.h"
#include "DecoderMirrane.h"
#include "ExceptionMirrane.h"
#include "FTPMirrane.h"
#include "NATMirrane.h"
#include "NTPMirrane.h"
#include "NetMirrane.h"
#include "OSDMirrane.h"
#include "PicMirrane.h"
#include "RS232Mirrane.h"
#include "RecordMirrane.h"
#include "SNMPMirrane.h"
#include "TimeMirrane.h"
#include "UserMirrane.h"
#include "WifiMirrane.h"

namespace Mirrane {

namespace {

// The order in which the groups are listed to the user.
constexpr int kCreationOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 16, 9, 10, 11, 12, 14, 13, 15, 17};

} // namespace

CopyerManager::CopyerManager()
{
    createrAllMirrane();
}

CopyerManager::~CopyerManager()
{
    for (BaseCopyer *&copyer : m_copyers) {
        delete copyer;
        copyer = nullptr;
    }
    m_copyers.clear();
}

QVector<BaseCopyer *> CopyerManager::getAllMirrane()
{
    // The caller gets a copy of the list but the same copyers, so the pointers dangle once the
    // manager is destroyed.
    return m_copyers;
}

BaseCopyer *CopyerManager::creatMirrane(BaseCopyer *source)
{
    if (!source)
        return nullptr;
    BaseCopyer *clone = createByType(source->getCopyParaInfo().type);
    if (!clone)
        return nullptr;
    if (!clone->copyRecordsFrom(*source)) {
        // Not the class its type names: a clone without the source's record would write zeros.
        delete clone;
        return nullptr;
    }
    return clone;
}

void CopyerManager::createrAllMirrane()
{
    // The position in m_copyers is not the type: index 8 holds type 16. A listed type without a
    // case in createByType would append a null pointer.
    for (int type : kCreationOrder)
        m_copyers.append(createByType(type));
}

BaseCopyer *CopyerManager::createByType(int type)
{
    // Each number must equal the one its class passes to setCopyParaInfo, since creatMirrane finds
    // the class through the source's own type.
    switch (type) {
    case 1:
        return new CCDMirrane;
    case 2:
        return new CompressMirrane;
    case 3:
        return new DSTMirrane;
    case 4:
        return new ExceptionMirrane;
    case 5:
        return new FTPMirrane;
    case 6:
        return new NATMirrane;
    case 7:
        return new NetMirrane;
    case 8:
        return new NTPMirrane;
    case 9:
        return new PicMirrane;
    case 10:
        return new DecoderMirrane;
    case 11:
        return new RecordMirrane;
    case 12:
        return new RS232Mirrane;
    case 13:
        return new SNMPMirrane;
    case 14:
        return new UserMirrane;
    case 15:
        return new WifiMirrane;
    case 16:
        return new TimeMirrane;
    case 17:
        return new OSDMirrane;
    default:
        return nullptr;
    }
}

} // namespace Mirrane
