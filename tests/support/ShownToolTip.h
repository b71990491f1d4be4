#pragma once

// A tool tip as the user reads it. Header only: for tests that link Qt Widgets.
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace ShownToolTip {

// The text a tool tip shows: rich text as its document reads, anything else as it stands.
inline QString text(const QString &tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    QString text = document.toPlainText();
    // A table (a long text wrapped at a fixed width) reads with a line break before and after it.
    if (tip.startsWith(QLatin1String("<table")) && text.startsWith(QLatin1Char('\n'))
        && text.endsWith(QLatin1Char('\n')))
        text = text.mid(1, text.size() - 2);
    return text;
}

// The label the tool tip shows, while it is shown.
inline const QLabel *label()
{
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->objectName() == QLatin1String("qtooltip_label"))
            return qobject_cast<const QLabel *>(widget);
    }
    return nullptr;
}

// Asks the view for the tool tip of a cell as the pointer resting on it does; the label shown, or none.
inline QLabel *showFor(QAbstractItemView *view, const QModelIndex &index)
{
    QToolTip::hideText();
    view->scrollTo(index);
    const QRect area = view->visualRect(index);
    QHelpEvent help(QEvent::ToolTip, area.center(), view->viewport()->mapToGlobal(area.center()));
    QCoreApplication::sendEvent(view->viewport(), &help);
    return QToolTip::isVisible() ? const_cast<QLabel *>(label()) : nullptr;
}

} // namespace ShownToolTip
