#include "form1.h"

#include "backgroundbitmap.h"
#include "dialogs.h"
#include "filecopy.h"
#include "modCOMDLG32.h"
#include "modCommon.h"
#include "modPaths.h"
#include "optioncatalogue.h"
#include "stations.h"

#include <QButtonGroup>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

constexpr QRect twips(int left, int top, int width, int height)
{
    return {left / Form1::TwipsPerPixel, top / Form1::TwipsPerPixel,
            width / Form1::TwipsPerPixel, height / Form1::TwipsPerPixel};
}

const QString HintMusic = QStringLiteral("Use these buttons to add music files to the game.");
const QString HintMovies =
    QStringLiteral("Use these buttons to add movie files to the game's televisions.");
const QString HintTweak = QStringLiteral("Use these options to change how the game runs.");
const QString HintBodyShop =
    QStringLiteral("Press \"F5\" in \"The Sims 2 Body Shop\" to use the selected colour.");

QString aboutText()
{
    return QStringLiteral("Tavelin") + CR + CR
        + QStringLiteral("Music, movies, start-up options and the Body Shop background, "
                         "kept in order for your game.")
        + CR + CR + QStringLiteral("Made by the Tavelin project:") + CR
        + QStringLiteral("https://tavelin.example.org/") + CR + CR
        + QStringLiteral("Please do not redistribute this program without permission.");
}

} // namespace

int Form1::ListIndex(const QListWidget *list)
{
    // The selected entry, not Qt's current one: focusing an empty selection makes a
    // row current without the user picking it.
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.constFirst());
}

Form1::Form1(Dialogs &dialogs, QWidget *parent)
    : QWidget(parent)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(AppTitle));
    // Fixed single border: no resizing, no maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidthTwips / TwipsPerPixel, ClientHeightTwips / TwipsPerPixel);

    buildControls();

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setSingleShot(true);
    Timer1.setInterval(0);
    connect(&Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    Timer1.start();
}

Form1::~Form1() = default;

void Form1::buildControls()
{
    auto button = [this](const char *name, const QString &caption, QRect rect) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(rect);
        b->setAutoDefault(false);
        return b;
    };

    // Created in the order of the tab index, then stacked below.
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setSelectionMode(QAbstractItemView::SingleSelection);
    List2->setGeometry(twips(120, 600, 7095, 1860));
    List3 = new QListWidget(this);
    List3->setObjectName(QStringLiteral("List3"));
    List3->setSelectionMode(QAbstractItemView::SingleSelection);
    List3->setGeometry(twips(120, 2520, 7095, 2025));
    Command1 = button("Command1", QStringLiteral("Delete"), twips(4920, 4680, 2295, 375));
    Command2 = button("Command2", QStringLiteral("Import"), twips(120, 4680, 2295, 375));
    Command3 = button("Command3", QStringLiteral("Export"), twips(2520, 4680, 2295, 375));
    Option1 = button("Option1", QStringLiteral("Music"), twips(120, 120, 1695, 375));
    Option2 = button("Option2", QStringLiteral("Movies"), twips(1920, 120, 1695, 375));
    Option3 = button("Option3", QStringLiteral("Tweak"), twips(3720, 120, 1695, 375));
    Command5 = button("Command5", QStringLiteral("Restore Defaults"), twips(120, 4680, 2295, 375));
    Command7 = button("Command7", QStringLiteral("Deselete All"), twips(4920, 4680, 2295, 375));
    Command8 = button("Command8", QStringLiteral("Select All"), twips(2520, 4680, 2295, 375));
    Option4 = button("Option4", QStringLiteral("Body Shop"), twips(5520, 120, 1695, 375));

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twips(120, 600, 7095, 3975));
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Sunken);
    Picture1->setAutoFillBackground(true);
    Image1 = new QLabel(Picture1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Picture1->contentsRect());
    Image1->setScaledContents(true);

    Command4 = button("Command4", QStringLiteral("Change Colour"), twips(2520, 4680, 2295, 375));
    Command6 = button("Command6", QStringLiteral("Restore Default"), twips(120, 4680, 2295, 375));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips(120, 5160, 7095, 255));

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setGeometry(twips(120, 600, 7095, 3975));
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(false);
    TreeView1->setColumnCount(1);

    Command9 = button("Command9", QStringLiteral("About..."), twips(4920, 4680, 2295, 375));
    Command9->hide();

    // The four option buttons are one exclusive group, drawn as push buttons that
    // stay pressed while selected.
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    int id = 1;
    for (QPushButton *option : {Option1, Option2, Option3, Option4}) {
        option->setCheckable(true);
        m_modeGroup->addButton(option, id++);
    }
    Option1->setChecked(true);
    connect(m_modeGroup, &QButtonGroup::idToggled, this, [this](int which, bool on) {
        if (!on)
            return;
        switch (which) {
        case 1: Option1_Click(); break;
        case 2: Option2_Click(); break;
        case 3: Option3_Click(); break;
        case 4: Option4_Click(); break;
        }
    });
    connect(Command9, &QPushButton::clicked, this, &Form1::Command9_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(List2, &QListWidget::itemSelectionChanged, this, [this] {
        if (ListIndex(List2) > -1)
            List2_Click();
        Timer1.start();
    });
    connect(List3, &QListWidget::itemSelectionChanged, &Timer1, qOverload<>(&QTimer::start));
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Command7, &QPushButton::clicked, this, &Form1::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Form1::Command8_Click);
    // Only the player's toggles reach this: every mark the program sets is set
    // with the tree's signals blocked.
    connect(TreeView1, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem *item, int) { TreeView1_NodeCheck(item); });

    // Stacking order, from the bottommost control to the topmost: a control covers
    // any control raised before it that it overlaps.
    const QList<QWidget *> bottomToTop = {Label1, Option4, Option3, Option2, Option1, List2, List3,
                                          Command1, Command2, Command3, Picture1, Command5,
                                          Command7, Command8, Command4, Command6, TreeView1,
                                          Command9};
    for (QWidget *w : bottomToTop)
        w->raise();

    // Tab order by the controls' tab index.
    const QList<QWidget *> tabOrder = {List2, List3, Command1, Command2, Command3, Option1,
                                       Option2, Option3, Command5, Command7, Command8, Option4,
                                       Command4, Command6, TreeView1, Command9};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void Form1::Form_Load()
{
    UpdateType();
}

void Form1::UpdateType()
{
    // The shared area, button row and hint line are re-dressed for the mode; the
    // media buttons stay shown underneath the other modes' buttons.
    const bool bodyShop = Option4->isChecked();
    const bool tweak = !bodyShop && Option3->isChecked();
    const bool media = !bodyShop && !tweak;
    List2->setVisible(media);
    List3->setVisible(media);
    TreeView1->setVisible(tweak);
    Command5->setVisible(tweak);
    Command7->setVisible(tweak);
    Command8->setVisible(tweak);
    Command4->setVisible(bodyShop);
    Command6->setVisible(bodyShop);
    Picture1->setVisible(bodyShop);
    Command9->setVisible(bodyShop);

    // Then the entered mode is rebuilt from what is on disk now.
    if (bodyShop) {
        Label1->setText(HintBodyShop);
        ReloadPreview();
    } else if (tweak) {
        Label1->setText(HintTweak);
        // A file that cannot be read gives no lines: every option shows its default.
        List4.LoadCheatFile(GameLocation::cheatFile());
        BuildOptionTree();
    } else {
        const bool movies = Option2->isChecked();
        Label1->setText(movies ? HintMovies : HintMusic);
        // Emptying and refilling is not the player picking a station.
        const QSignalBlocker quiet(List2);
        List2->clear();
        List3->clear();
        const StationCatalogue catalogue =
            BuildStationCatalogue(movies ? GameLocation::moviesFolder() : GameLocation::musicFolder());
        List1 = catalogue.paths;
        List2->addItems(catalogue.names);
    }
    Timer1.start();
}

void Form1::Option1_Click() { UpdateType(); }
void Form1::Option2_Click() { UpdateType(); }
void Form1::Option3_Click() { UpdateType(); }
void Form1::Option4_Click() { UpdateType(); }

void Form1::Command9_Click()
{
    m_dialogs.message(aboutText(), MB_Information, QString::fromLatin1(AppTitle));
}

void Form1::ReloadPreview()
{
    // Clear first, so that a missing or unreadable file leaves the preview empty.
    Image1->clear();
    // Read the file itself each time: QPixmap::load would answer from its cache
    // for a file rewritten within the same second.
    const QImage picture(GameLocation::backgroundBitmap());
    if (!picture.isNull())
        Image1->setPixmap(QPixmap::fromImage(picture));
}

void Form1::Command4_Click() // Change Colour
{
    qint32 flags = 0;
    qint32 color = 0;
    quint8 red = 0, green = 0, blue = 0;
    // Black is a colour like any other: only the result tells a choice from a cancel.
    if (!CD_ShowColor(m_dialogs, this, flags, color, red, green, blue))
        return;
    const QString path = GameLocation::backgroundBitmap();
    const QString failure = WriteBackgroundBitmap(path, quint32(color));
    if (!failure.isEmpty()) {
        warn(backgroundSaveFailedText(path, failure));
        return;
    }
    ReloadPreview();
}

void Form1::Command6_Click() // Restore Default
{
    // Without the file the Body Shop shows its own background. A file that cannot
    // be removed stays, and the preview shows it again.
    QFile::remove(GameLocation::backgroundBitmap());
    ReloadPreview();
}

void Form1::Timer1_Timer()
{
    const bool mediaMode = !Option3->isChecked() && !Option4->isChecked();
    Command1->setEnabled(mediaMode && ListIndex(List3) > -1);
    Command2->setEnabled(mediaMode && ListIndex(List2) > -1);
    Command3->setEnabled(mediaMode && ListIndex(List3) > -1);
}

// Node key of an option in the tree.
static constexpr int NodeKeyRole = Qt::UserRole;

void Form1::BuildOptionTree()
{
    const QSignalBlocker quiet(TreeView1);
    TreeView1->clear();
    for (const GameOption &option : OptionCatalogue) {
        auto *node = new QTreeWidgetItem(TreeView1, {QString::fromLatin1(option.label)});
        node->setData(0, NodeKeyRole, QString::fromLatin1(option.key));
        node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        const bool on = List4.IsBoolpropCheatOn(QString::fromLatin1(option.key), option.defaultOn);
        node->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
}

void Form1::TreeView1_NodeCheck(QTreeWidgetItem *Node)
{
    const QString key = Node->data(0, NodeKeyRole).toString();
    ApplyOptionToggle(List4, key, Node->checkState(0) == Qt::Checked);
    const QString path = GameLocation::cheatFile();
    const QString failure = List4.SaveCheatFile(path);
    // The box now disagrees with what the game will read: say so.
    if (!failure.isEmpty())
        warn(cheatSaveFailedText(path, failure));
}

void Form1::setAllOptions(bool on)
{
    // Only the marks change; the file keeps what the player last set.
    const QSignalBlocker quiet(TreeView1);
    for (int i = 0; i < TreeView1->topLevelItemCount(); ++i)
        TreeView1->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void Form1::Command8_Click() { setAllOptions(true); }
void Form1::Command7_Click() { setAllOptions(false); }

void Form1::Command5_Click()
{
    // Without the file the game starts with its own defaults. A file that cannot
    // be removed stays, and the rebuilt tree shows it again.
    QFile::remove(GameLocation::cheatFile());
    UpdateType();
}

void Form1::List2_Click()
{
    const int station = ListIndex(List2);
    File1.Path = station >= 0 && station < List1.size() ? List1.at(station) : QString();
    File1.Pattern = MediaPattern(Option2->isChecked());
    File1.Refresh();
    List3->clear();
    for (const QString &name : File1.names())
        List3->addItem(TrackShownName(name));
    Timer1.start();
}

QVariant Form1::SafeRefresh()
{
    const int selected = ListIndex(List3);
    const QString remembered = selected >= 0 ? List3->item(selected)->text() : QString();
    List2_Click();
    const QList<QListWidgetItem *> same = List3->findItems(remembered, Qt::MatchExactly);
    if (selected >= 0 && !same.isEmpty())
        List3->setCurrentItem(same.constFirst()); // selects it too
    return {};
}

void Form1::copyShowingFailure(const QString &source, const QString &target)
{
    // Large movies take a while: after half a second a progress dialog offers a
    // Cancel, and the window keeps painting between chunks.
    QProgressDialog progress(QStringLiteral("Copying %1 ...").arg(QFileInfo(source).fileName()),
                             QStringLiteral("Cancel"), 0, 1000, this);
    progress.setWindowTitle(QString::fromLatin1(AppTitle));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    progress.setValue(0);
    const CopyResult copied =
        copyFileReplacing(source, target, [&progress](qint64 done, qint64 total) {
            progress.setValue(total > 0 ? int(done * 1000 / total) : 1000);
            return !progress.wasCanceled();
        });
    if (copied.status == CopyResult::Failed)
        warn(copyFailedText(source, target, copied.reason));
}

QString Form1::chooseMediaFile(bool open)
{
    QString filter = MediaFilter(File1.Pattern);
    qint32 flags = 0;
    QString fileName;
    QString fileTitle;
    if (!CD_ShowOpen_Save(m_dialogs, this, flags, fileName, fileTitle,
                          MediaExtension(File1.Pattern), QString(), filter, QString(), open))
        return {};
    return fileName;
}

void Form1::warn(const QString &text)
{
    m_dialogs.message(text, MB_Exclamation, QString::fromLatin1(AppTitle));
}

void Form1::Command2_Click() // Import
{
    const QString fileName = chooseMediaFile(true);
    if (fileName.isEmpty())
        return;
    const QFileInfo chosen(fileName);
    const QString target = File1.Path + QLatin1Char('/') + chosen.fileName();
    if (chosen.isHidden())
        warn(copyFailedText(fileName, target, QStringLiteral("Hidden files are not imported.")));
    else if (!chosen.exists())
        warn(copyFailedText(fileName, target, QStringLiteral("There is no such file.")));
    else
        copyShowingFailure(fileName, target);
    SafeRefresh();
}

QString Form1::selectedTrackPath() const
{
    const int track = ListIndex(List3);
    return track >= 0 && track < File1.ListCount() ? File1.fullPath(track) : QString();
}

void Form1::Command3_Click() // Export
{
    const QString source = selectedTrackPath();
    if (source.isEmpty())
        return;
    const QString fileName = chooseMediaFile(false);
    if (!fileName.isEmpty())
        copyShowingFailure(source, fileName);
}

void Form1::Command1_Click() // Delete
{
    const QString path = selectedTrackPath();
    if (path.isEmpty())
        return;
    qint32 errNumber = 0;
    QString errDescription;
    if (RemoveFile(m_dialogs, path, true, errNumber, errDescription)) {
        SafeRefresh();
        return;
    }
    // Only a failure after the player's Yes gets here.
    warn(deleteFailedText(path, errDescription));
}
