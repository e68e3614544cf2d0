/*
 * Packs a verse's source list and key as drag data and runs the drag. start() gives the QDrag to
 * the installed runner or, without one, to the platform; of() recognises the data by its class.
 */
#include "study/VerseDrag.h"

#include <QDrag>

namespace {
VerseDrag::Runner& runner()
{
    static VerseDrag::Runner r;
    return r;
}
}  // namespace

QString VerseDrag::format() { return QStringLiteral("application/x-scrivela-verse-item"); }

VerseDrag::VerseDrag(QWidget* source, const QString& itemKey) : m_source(source), m_itemKey(itemKey)
{
    setData(format(), itemKey.toUtf8());
}

const VerseDrag* VerseDrag::of(const QMimeData* data) { return qobject_cast<const VerseDrag*>(data); }

Qt::DropAction VerseDrag::start(QWidget* source, const QString& itemKey)
{
    auto* drag = new QDrag(source);
    drag->setMimeData(new VerseDrag(source, itemKey));
    Qt::DropAction done = Qt::IgnoreAction;
    if (runner()) {
        done = runner()(drag);
        // The runner only borrows the drag. Deleting it also deletes the VerseDrag, which
        // setMimeData handed over.
        delete drag;
    } else {
        done = drag->exec(Qt::CopyAction, Qt::CopyAction);  // the drag deletes itself
    }
    return done;
}

void VerseDrag::setRunner(Runner r) { runner() = std::move(r); }
