#include "dialogs/qtdialogs.h"

#include "dialogs/commondialogs.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <optional>
#include <utility>

namespace {

QWidget *ownerWidget(QObject *owner)
{
    return qobject_cast<QWidget *>(owner);
}

// Qt's file and colour dialogs save what they remember (recent folders, the
// sidebar, custom colours) into the user's QtProject.conf, which every Qt
// program shares; the colour dialog would overwrite everybody's custom colours
// with the white ones it starts from here. The dialogs still read that file, but
// are destroyed, which is when they save, while the user's settings path points
// where nothing can be written: under this program's own executable file.
//
// The folder is Qt's own for a user's settings; it is not asked of QSettings,
// which reads the file as soon as it is made.
QString sharedSettingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

class SharedSettingsSetAside
{
public:
    SharedSettingsSetAside()
        : m_userFolder(sharedSettingsFolder())
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QCoreApplication::applicationFilePath());
    }
    ~SharedSettingsSetAside()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userFolder);
    }
    SharedSettingsSetAside(const SharedSettingsSetAside &) = delete;
    SharedSettingsSetAside &operator=(const SharedSettingsSetAside &) = delete;

private:
    QString m_userFolder;
};

// Whether Qt may read the shared settings file when a dialog is made: it opens
// it with a blocking open and reads it whole, so a pipe there would stop the
// window for good, and a device could be read for ever. Only a plain file of a
// sensible size (through links too), or none, is read. On Windows Qt keeps
// them in the registry, where nothing can stop a read.
bool sharedSettingsReadable()
{
#ifdef Q_OS_WIN
    return true;
#else
    constexpr qint64 MaxSharedSettingsSize = 4 * 1024 * 1024;
    const QFileInfo shared(sharedSettingsFolder() + QStringLiteral("/QtProject.conf"));
    if (!shared.exists() && !shared.isSymLink())
        return true;
    return shared.exists() && shared.isFile() && shared.size() <= MaxSharedSettingsSize;
#endif
}

// A Qt dialog that is destroyed with the shared settings set aside, however the
// call that shows it ends; and made so too when the shared file cannot be read
// safely (the dialog then starts without its history).
template<typename Dialog>
class QuietDialog
{
public:
    template<typename... Args>
    explicit QuietDialog(Args &&...args)
    {
        std::optional<SharedSettingsSetAside> aside;
        if (!sharedSettingsReadable())
            aside.emplace();
        m_dialog = new Dialog(std::forward<Args>(args)...);
    }
    ~QuietDialog()
    {
        const SharedSettingsSetAside aside;
        delete m_dialog;
    }
    QuietDialog(const QuietDialog &) = delete;
    QuietDialog &operator=(const QuietDialog &) = delete;
    Dialog *operator->() const { return m_dialog; }
    Dialog *get() const { return m_dialog; }

private:
    Dialog *m_dialog = nullptr;
};

// Qt's file dialog opens so narrow that its columns are cut ("19....KiB"): open
// it wider, and once a folder is read give the size, type and date columns what
// they show, and the name column the rest (or its names whole, if wider).
void fitFileDialog(QFileDialog *dialog)
{
    const QFontMetrics metrics(dialog->font());
    QSize size(std::max(dialog->width(), metrics.averageCharWidth() * 130),
               std::max(dialog->height(), metrics.height() * 28));
    if (const QScreen *screen = dialog->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog->resize(size);
    auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *model = dialog->findChild<QFileSystemModel *>();
    if (!view || !model)
        return;
    const auto fitColumns = [view] {
        QHeaderView *header = view->header();
        int others = 0;
        for (int column = 1; column < header->count(); ++column) {
            view->resizeColumnToContents(column);
            others += header->sectionSize(column);
        }
        view->resizeColumnToContents(0);
        header->resizeSection(0, std::max(header->sectionSize(0),
                                          view->viewport()->width() - others));
    };
    // The rows are laid out after the signal: fit them on the next turn.
    QObject::connect(model, &QFileSystemModel::directoryLoaded, view,
                     [view, fitColumns] { QTimer::singleShot(0, view, fitColumns); });
}

// The names typed into the dialog's name field: several are each in quotes.
QStringList typedNames(const QFileDialog *dialog)
{
    const auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!edit)
        return {};
    const QString text = edit->text().trimmed();
    if (!text.startsWith(QLatin1Char('"')))
        return text.isEmpty() ? QStringList() : QStringList{text};
    QStringList names;
    for (qsizetype at = 0;;) {
        const qsizetype open = text.indexOf(QLatin1Char('"'), at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('"'), open + 1);
        if (close < 0)
            break;
        if (close > open + 1)
            names << text.mid(open + 1, close - open - 1);
        at = close + 1;
    }
    return names;
}

// Several names typed into the open dialog: Qt's answer leaves out those that
// are not plain files it lists (a pipe, a link to a device, a name that does not
// exist) without a word. The caller names each of them with its reason, so the
// answer keeps every typed name, in the order typed, when it holds all that Qt
// chose.
QStringList withTypedNames(const QFileDialog *dialog, const QStringList &chosen)
{
    const QStringList typed = typedNames(dialog);
    if (typed.size() < 2)
        return chosen;
    QStringList paths;
    for (const QString &name : typed)
        paths << QDir::cleanPath(dialog->directory().absoluteFilePath(name));
    for (const QString &path : chosen)
        if (!paths.contains(QDir::cleanPath(path)))
            return chosen;
    return paths;
}

} // namespace

int QtDialogs::message(const QString &text, int style, const QString &title)
{
    QMessageBox box(ownerWidget(m_messageOwner));
    box.setWindowTitle(title.isEmpty() ? QString::fromLatin1(AppTitle) : title);
    // The texts break their lines with a lone carriage return.
    box.setText(QString(text).replace(CR, QLatin1Char('\n')));
    box.setTextFormat(Qt::PlainText);
    const auto buttonOf = [](int answer) {
        switch (answer) {
        case AnswerYes:
            return QMessageBox::Yes;
        case AnswerNo:
            return QMessageBox::No;
        default:
            return QMessageBox::Ok;
        }
    };
    switch (style & ~StyleDefaultNo) {
    case StyleYesNoExclamation:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case StyleYesNoAllExclamation:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No
                               | QMessageBox::NoToAll);
        break;
    case StyleInformation:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    default:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    box.setDefaultButton(buttonOf(defaultAnswer(style)));
    box.setEscapeButton(buttonOf(escapeAnswer(style)));
    switch (box.exec()) {
    case QMessageBox::Yes:
        return AnswerYes;
    case QMessageBox::YesToAll:
        return AnswerYesToAll;
    case QMessageBox::No:
        return AnswerNo;
    case QMessageBox::NoToAll:
        return AnswerNoToAll;
    default:
        return isQuestion(style) ? AnswerNo : AnswerOk;
    }
}

Dialogs::FileAnswer QtDialogs::chooseFile(const FileRequest &request)
{
    const QuietDialog<QFileDialog> dialog(ownerWidget(request.owner), request.title,
                                          request.initialDir);
    dialog->setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Like the platform dialog without flags: a typed name is taken as it stands,
    // whether or not the file exists; the caller reports a copy that fails. Several
    // files at once are existing ones, as the platform's dialog has them.
    dialog->setFileMode(request.open && request.multiple ? QFileDialog::ExistingFiles
                                                         : QFileDialog::AnyFile);
    if (!request.filters.isEmpty())
        dialog->setNameFilters(request.filters);
    // The game's files come from Windows, where "SONG.MP3" is an MP3 file too.
    dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
    dialog->setDefaultSuffix(request.defaultExt);
    fitFileDialog(dialog.get());
    FileAnswer answer;
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return answer;
    answer.accepted = true;
    answer.paths = dialog->selectedFiles();
    if (request.open && request.multiple)
        answer.paths = withTypedNames(dialog.get(), answer.paths);
    answer.path = answer.paths.constFirst();
    answer.selectedFilter = dialog->selectedNameFilter();
    return answer;
}

Dialogs::ColorAnswer QtDialogs::chooseColor(const ColorRequest &request)
{
    // Custom colours are not kept from one call to the next.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, QColor(Qt::white));
    const QuietDialog<QColorDialog> dialog(ownerWidget(request.owner));
    if (request.preselect)
        dialog->setCurrentColor(colorOf(request.initial));
    ColorAnswer answer;
    if (dialog->exec() != QDialog::Accepted)
        return answer;
    answer.accepted = true;
    answer.rgb = rgbValue(dialog->selectedColor());
    return answer;
}


QString QtDialogs::chooseFolder(const FolderRequest &request)
{
    // Qt's static getExistingDirectory() would save its history into QtProject.conf.
    const QuietDialog<QFileDialog> dialog(ownerWidget(request.owner), request.title, request.initialDir);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}
