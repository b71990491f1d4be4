#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

namespace CorvexPlugin {

// The TextOverlayList elements of a device's overlay document, found by a reader (so a list written as an empty
// element, under a prefix or in a namespace of its own counts, and text that only looks like one does not), and the
// document with each replaced by a new list under the same name and namespace. Every other byte stays as it came.
class OverlayListSplice
{
public:
    // How an old list is named where it stands: its qualified name and the namespace declarations of its own start
    // tag as attribute text (` xmlns="urn:x"`), which the new list repeats so that it lands in the same namespace.
    struct ListName
    {
        QString qualifiedName;
        QString declarations;
    };
    // The new list for an old one, in the document's encoding; empty when it cannot be written.
    using Builder = std::function<QByteArray(const ListName &)>;

    // 0 with `changed` and the new lists in document order; CodeNotSupported when the document is empty or holds no
    // list; CodeDocumentNotKept when it holds a character XML does not allow (which goes back nowhere); CodeBadReply
    // when it does not read, when a list stands inside a list or comes from an entity, or when the lists stand in more
    // than one namespace; CodeBodyNotMade when a list cannot be built. The reason then goes to `reason` (logged when
    // none is given).
    static int replace(const QByteArray &document, const QString &encoding, const Builder &build, QByteArray &changed,
                       QVector<QByteArray> &lists, QString *reason = nullptr);
    // Whether the changed document reads, and is the device's reply with its TextOverlayList elements replaced, in
    // document order, by `lists` (written in `encoding`), each in the old element's namespace, comments and
    // instructions aside.
    static bool holdsOnlyTheLists(const QByteArray &changed, const QByteArray &reply, const QVector<QByteArray> &lists,
                                  const QString &encoding);
};

} // namespace CorvexPlugin
