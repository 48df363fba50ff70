#include "dialogs/qtdialogs.h"

#include "dialogs/commondialogs.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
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
class SharedSettingsSetAside
{
public:
    SharedSettingsSetAside()
        : m_userFolder(QFileInfo(QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
                                     .fileName())
                           .absolutePath())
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

// A Qt dialog that is destroyed with the shared settings set aside, however the
// call that shows it ends.
template<typename Dialog>
class QuietDialog
{
public:
    template<typename... Args>
    explicit QuietDialog(Args &&...args) : m_dialog(new Dialog(std::forward<Args>(args)...)) {}
    ~QuietDialog()
    {
        const SharedSettingsSetAside aside;
        delete m_dialog;
    }
    QuietDialog(const QuietDialog &) = delete;
    QuietDialog &operator=(const QuietDialog &) = delete;
    Dialog *operator->() const { return m_dialog; }

private:
    Dialog *m_dialog;
};

} // namespace

int QtDialogs::message(const QString &text, int style, const QString &title)
{
    QMessageBox box(ownerWidget(m_messageOwner));
    box.setWindowTitle(title.isEmpty() ? QString::fromLatin1(AppTitle) : title);
    // The texts break their lines with a lone carriage return.
    box.setText(QString(text).replace(CR, QLatin1Char('\n')));
    box.setTextFormat(Qt::PlainText);
    switch (style) {
    case StyleYesNoExclamation:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? AnswerYes : AnswerNo;
    case StyleInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return AnswerOk;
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
    FileAnswer answer;
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return answer;
    answer.accepted = true;
    answer.paths = dialog->selectedFiles();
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
