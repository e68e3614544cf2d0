#pragma once
// The data of a verse dragged out of a verse list: which list it comes from
// and the key of the list's item. A drop target tells its own list's drags
// from every other drag by the source.
//
// A drag runs through start(): the platform's drag and drop, or a runner
// that a test installs, which gets the drag (with this data) and delivers
// the drag and drop events itself, as the platform would while the drag
// is on.
#include <QMimeData>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QDrag;

class VerseDrag : public QMimeData {
    Q_OBJECT
public:
    // The data's format, so that other programs can pass it over.
    static QString format();

    VerseDrag(QWidget* source, const QString& itemKey);
    QWidget* source() const { return m_source; }
    QString itemKey() const { return m_itemKey; }

    // The drag's data when it is a verse of this program, else null.
    static const VerseDrag* of(const QMimeData* data);

    // Drags the item out of source and returns when it is dropped or given up.
    static Qt::DropAction start(QWidget* source, const QString& itemKey);

    using Runner = std::function<Qt::DropAction(QDrag* drag)>;
    static void setRunner(Runner runner);  // empty: the platform's drag again

private:
    QPointer<QWidget> m_source;
    QString m_itemKey;
};
