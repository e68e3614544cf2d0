/*
 * Keeps pictures under text keys in a vector, which preserves the order they were added in, and
 * supplies pictures drawn from SVG files in the program's resources. The resource folder is listed
 * once, at first use, into a catalogue that the lists share. programImage looks a name up there,
 * draws the SVG at several sizes and remembers the result; addProgramImage then puts that icon
 * into one list.
 */
#include "platform/controls/ImageList.h"

#include <QDir>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

// Outside any namespace: the macro declares the resource's initialiser.
static void initPlatformImages()
{
    static bool done = false;
    if (!done) {
        // When the resources are linked in from a static library, nothing registers them until
        // this call, and the folder would list as empty.
        Q_INIT_RESOURCE(platform_images);
        done = true;
    }
}

namespace {

const char* const kFolder = ":/platform/images";

// Names the reading windows' tool bars use for pictures the program draws
// under another name.
const struct {
    // Both columns must be lower case, because they are used as keys of the paths table just as
    // they stand here.
    const char* alias;
    const char* name;
} kAliases[] = {
    {"delete", "exit"},
    {"addbibles", "addbible"},
};

// Lower-cased name -> (spelling, resource path), read once from the resources.
struct Catalogue {
    QStringList names;
    QHash<QString, QString> paths;
    // Filled by programImage as pictures are asked for, under the lower-cased name requested, so
    // an alias gets an entry of its own.
    QHash<QString, QIcon> icons;
};

Catalogue& catalogue()
{
    static Catalogue c = [] {
        initPlatformImages();
        Catalogue cat;
        const QStringList files = QDir(QString::fromLatin1(kFolder)).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            // Cuts the four characters of ".svg": "Exit.svg" would be listed as "Exit" and found
            // as "exit".
            const QString name = file.left(file.size() - 4);
            cat.names << name;
            cat.paths.insert(name.toLower(), QString::fromLatin1(kFolder) + QLatin1Char('/') + file);
        }
        for (const auto& a : kAliases) {
            const QString target = cat.paths.value(QString::fromLatin1(a.name));
            // An alias whose picture is missing is left out and so counts as an unknown name. An
            // alias replaces a file's entry of the same name.
            if (!target.isEmpty()) cat.paths.insert(QString::fromLatin1(a.alias), target);
        }
        return cat;
    }();
    return c;
}

QIcon drawIcon(const QString& path)
{
    QSvgRenderer svg(path);
    if (!svg.isValid()) return QIcon();
    QIcon icon;
    for (int size : {16, 20, 24, 32, 48}) {
        QPixmap pm(size, size);
        // A new QPixmap holds undefined pixels, so it is cleared before the picture is drawn on
        // it.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        svg.render(&p);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}
}  // namespace

ImageList::ImageList(QObject* parent) : QObject(parent) {}

int ImageList::indexOf(const QString& key) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].key.compare(key, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

void ImageList::add(const QString& key, const QIcon& icon)
{
    const int i = indexOf(key);
    if (i >= 0)
        m_items[size_t(i)].icon = icon;
    else
        m_items.push_back({key, icon});
}

bool ImageList::addProgramImage(const QString& name)
{
    const QIcon icon = programImage(name);
    if (icon.isNull()) return false;
    add(name, icon);
    return true;
}

void ImageList::addTreeImages()
{
    for (const QString& key : treeImageKeys()) addProgramImage(key);
}

bool ImageList::contains(const QString& key) const { return indexOf(key) >= 0; }

QIcon ImageList::icon(const QString& key) const
{
    const int i = indexOf(key);
    return i >= 0 ? m_items[size_t(i)].icon : QIcon();
}

QPixmap ImageList::pixmap(const QString& key, const QSize& size) const
{
    const int i = indexOf(key);
    if (i < 0) return QPixmap();
    // An invalid size, which is what the default QSize() is, selects the list's own image size.
    return m_items[size_t(i)].icon.pixmap(size.isValid() ? size : m_size);
}

QStringList ImageList::keys() const
{
    QStringList out;
    out.reserve(int(m_items.size()));
    for (const Item& it : m_items) out << it.key;
    return out;
}

bool ImageList::remove(const QString& key)
{
    const int i = indexOf(key);
    if (i < 0) return false;
    m_items.erase(m_items.begin() + i);
    return true;
}

void ImageList::clear() { m_items.clear(); }

QIcon ImageList::programImage(const QString& name)
{
    Catalogue& cat = catalogue();
    const QString lower = name.toLower();
    auto cached = cat.icons.constFind(lower);
    if (cached != cat.icons.constEnd()) return *cached;
    const QString path = cat.paths.value(lower);
    if (path.isEmpty()) return QIcon();
    const QIcon icon = drawIcon(path);
    // A picture that failed to draw is stored too, as a null icon, so it isn't parsed again on the
    // next request.
    cat.icons.insert(lower, icon);
    return icon;
}

// Aliases aren't in this list, although programImage finds them.
QStringList ImageList::programImageNames() { return catalogue().names; }

QStringList ImageList::treeImageKeys()
{
    return {QStringLiteral("GreenClosed"), QStringLiteral("GreenOpen"), QStringLiteral("RedClosed"),
            QStringLiteral("RedOpen"), QStringLiteral("Chapter")};
}
