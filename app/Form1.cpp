/*
 * Builds the main window and keeps the display's settings in SettingsImage, moving them between
 * that record, the controls, files and the display. Controls are copied into the record before a
 * download or save, and the record is shown in the controls after a read-back or a load. A
 * user-defined character's dots reach the record only when the user moves to another slot. Any
 * change that may alter what a download sends calls refreshPreview, which goes through
 * m_previewRefresh. Handlers that change many controls take a CoalescedCall::Hold, so the preview
 * is requested once, when the outermost hold ends. Services left empty get defaults in the
 * constructor.
 */
#include "Form1.h"

#include "AccessibleRole.h"
#include "CharacterEditor.h"
#include "DisplayPreview.h"
#include "FindDisplayDialog.h"
#include "GlyphPicker.h"
#include "HexText.h"
#include "Link.h"
#include "MessageGrid.h"
#include "PortBox.h"
#include "SerialPort.h"
#include "SettingsFile.h"
#include "ShopLetters.h"
#include "ShopSuggestions.h"
#include "TableText.h"
#include "TransactionGuard.h"
#include "UserDialogs.h"
#include "WindowFont.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vez {

const QString Form1::Caption = QStringLiteral("VEZ-470_setup_V2.3");
const QString Form1::SaveFilter = QStringLiteral("VFD Files(*.bin) | *.vfd");
const QString Form1::OpenFilter = QStringLiteral("VFD Files(*.vfd) | *.vfd");

namespace {

// A caption meant to wrap over textLines lines gets a minimum height of line spacing times lines
// plus 14; at a 16-pixel spacing, 2 lines give 46.
QPushButton* makeButton(const QString& objectName, const QString& caption, QWidget* parent,
                        int textLines = 1) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    if (textLines > 1)
        button->setMinimumHeight(textLines * button->fontMetrics().lineSpacing() + 14);
    return button;
}

QLabel* makeLabel(const QString& objectName, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(objectName);
    return label;
}

// Editable lists take typed text without adding it; every list grows to fit its longest entry.
QComboBox* makeList(const QString& objectName, bool editable, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->setEditable(editable);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (editable)
        list->setInsertPolicy(QComboBox::NoInsert); // typed text never becomes an entry
    return list;
}

} // namespace

Form1::Services::Services() = default;
Form1::Services::Services(Services&&) noexcept = default;
Form1::Services::~Services() = default;

Form1::Form1()
    : Form1(Services{}) {}

Form1::Form1(Services services, QWidget* parent)
    : QWidget(parent)
    , m_dialogs(std::move(services.dialogs))
    , m_port(std::move(services.port))
    , m_today(std::move(services.today))
    , m_detectPorts(std::move(services.detectPorts))
    , m_searchablePorts(std::move(services.searchablePorts))
    , m_searchServices(std::move(services.search)) {
    // Each service the caller left empty is replaced: dialogs parented to this window, a
    // SerialPort, the current date, and the system's port lists. The search services are passed on
    // as given.
    if (!m_dialogs)
        m_dialogs = std::make_unique<WidgetDialogs>(this);
    if (!m_port)
        m_port = std::make_unique<SerialPort>();
    if (!m_today)
        m_today = [] {
            return QDate::currentDate();
        };
    if (!m_detectPorts)
        m_detectPorts = [] {
            return detectPorts();
        };
    if (!m_searchablePorts)
        m_searchablePorts = [] {
            return searchablePorts();
        };

    setObjectName(QStringLiteral("Form1"));
    setAccessibleRole(this, QAccessible::Window); // a frame, as a main window is
    setWindowTitle(Caption);
    setFont(captionFont());
    // The handlers are connected before Form_Load, so the defaults it sets run the same handlers a
    // user's change would. The widths are equalised last, once the lists hold their entries and
    // their size hints are final.
    buildWindow();
    connectHandlers();
    Form_Load();
    equalizeDisplayListWidths();
}

Form1::~Form1() = default;

// ---- building the window ----------------------------------------------------

void Form1::buildWindow() {
    auto* root = new QVBoxLayout(this);
    root->addWidget(buildTopBand());

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setUsesScrollButtons(false); // the three tabs always stand in one row
    SSTab1->addTab(buildCommandSettingTab(), tr("Command Setting"));
    SSTab1->addTab(buildWelcomeMessageTab(), tr("Welcome Msg"));
    m_characterEditor = new CharacterEditor(SSTab1);
    SSTab1->addTab(m_characterEditor, tr("User Defined Character"));
    SSTab1->setCurrentIndex(0);
    root->addWidget(SSTab1, 1);

    // Ctrl+Tab and friends change the tab wherever the focus is in the window.
    const std::pair<QKeySequence, int> tabKeys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), +1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), +1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
    // Adding count before the modulo keeps the index non-negative: on tab 0 of 3, stepping back
    // gives (0 - 1 + 3) % 3 = 2, the last tab.
    for (const auto& [keys, step] : tabKeys) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this, step = step] {
            SSTab1->setCurrentIndex((SSTab1->currentIndex() + step + SSTab1->count()) %
                                    SSTab1->count());
        });
    }

    // UDC_label and UDC_TEXT point at the character editor's own caption and code box; they are
    // not separate widgets.
    UDC_label = m_characterEditor->slotCaption();
    UDC_TEXT = m_characterEditor->codeBox();
    // ShopLetters is built only after both tabs exist, because it is handed Char, both message
    // grids, the editor and the suggestions. Its hooks read the current slot number, reload the
    // slot from the record, and request a preview.
    m_shopLetters = std::make_unique<ShopLetters>(
        ShopLetters::Controls{Char, Frame1, Frame2, m_characterEditor, m_shopSuggestions},
        SettingsImage,
        ShopLetters::Hooks{[this] { return m_slot.number(); }, [this] { map_reset(); },
                           [this] {
                               refreshPreview();
                           }});

    SetAllDefault->setFocus();
}

QWidget* Form1::buildTopBand() {
    auto* band = new QWidget(this);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(0, 0, 0, 0);

    Frame3 = new QGroupBox(tr("Interface Setting"), band);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* frame = new QGridLayout(Frame3);
    Comm = new PortBox(m_detectPorts, Frame3);
    Comm->setObjectName(QStringLiteral("Comm"));
    Comm->setEditable(true);
    Comm->setInsertPolicy(QComboBox::NoInsert); // typed text never becomes an entry
    // Long stable names of detected adapters must not stretch the window.
    Comm->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Comm->setMaxVisibleItems(24); // Com 1 to Com 8 and the adapters, without scrolling
    Baud = makeList(QStringLiteral("Baud"), true, Frame3);
    auto* portLabel = makeLabel(QStringLiteral("Label6"), tr("Com Port Select :"), Frame3);
    auto* baudLabel = makeLabel(QStringLiteral("Label7"), tr("Buad Rate :"), Frame3);
    portLabel->setBuddy(Comm);
    baudLabel->setBuddy(Baud);
    // Screen readers name an editable box by its text otherwise.
    Comm->setAccessibleName(portLabel->text());
    Baud->setAccessibleName(baudLabel->text());
    // Both boxes are made as wide as the text "19200,n,8,1" plus 48 pixels, so a line setting
    // fits.
    const int boxWidth = Comm->fontMetrics().horizontalAdvance(QStringLiteral("19200,n,8,1")) + 48;
    Comm->setMinimumWidth(boxWidth);
    Baud->setMinimumWidth(boxWidth);
    GetSetting = makeButton(QStringLiteral("GetSetting"), tr("Get Setting From VFD"), Frame3, 2);
    frame->addWidget(portLabel, 0, 0);
    frame->addWidget(Comm, 1, 0);
    frame->addWidget(baudLabel, 2, 0);
    frame->addWidget(Baud, 3, 0);
    // Column 1 stays empty as a 12-pixel gap; the button spans rows 2 and 3 of column 2 and sits
    // at the bottom, beside the baud box.
    frame->setColumnMinimumWidth(1, 12);
    frame->addWidget(GetSetting, 2, 2, 2, 1, Qt::AlignBottom);

    Load = makeButton(QStringLiteral("Load"), tr("Load"), band);
    Save = makeButton(QStringLiteral("Save"), tr("Save"), band);
    auto* fileColumn = new QVBoxLayout;
    fileColumn->addStretch(1);
    fileColumn->addWidget(Load);
    fileColumn->addWidget(Save);

    SetAllDefault = makeButton(QStringLiteral("SetAllDefault"), tr("Set All Default"), band, 2);
    Download = makeButton(QStringLiteral("Download"), tr("Download Setting To VFD"), band, 2);
    // Set All Default and Download share one width, Download's own hint plus 24, so the two stand
    // flush.
    const int wide = Download->sizeHint().width() + 24;
    SetAllDefault->setMinimumWidth(wide);
    Download->setMinimumWidth(wide);
    auto* actionColumn = new QVBoxLayout;
    actionColumn->addStretch(1);
    actionColumn->addWidget(SetAllDefault);
    actionColumn->addWidget(Download);

    row->addWidget(Frame3);
    row->addSpacing(8);
    row->addLayout(fileColumn);
    row->addSpacing(8);
    row->addLayout(actionColumn);
    row->addStretch(1);
    return band;
}

QWidget* Form1::buildCommandSettingTab() {
    auto* page = new QWidget(SSTab1); // built in the window's font
    auto* grid = new QGridLayout(page);
    Char = makeList(QStringLiteral("Char"), false, page);
    Command = makeList(QStringLiteral("Command"), false, page);
    BaudRate = makeList(QStringLiteral("BaudRate"), false, page);
    Passthru = makeList(QStringLiteral("Passthru"), false, page);

    const std::array<std::pair<QLabel*, QComboBox*>, 4> rows = {{
        {makeLabel(QStringLiteral("Label1"), tr(" Character Type :"), page), Char},
        {makeLabel(QStringLiteral("Label2"), tr("Command Mode :"), page), Command},
        {makeLabel(QStringLiteral("Label3"), tr("BaudRate Select :"), page), BaudRate},
        {makeLabel(QStringLiteral("Label4"), tr(" Passthru Mode :"), page), Passthru},
    }};
    int row = 0;
    for (const auto& [label, list] : rows) {
        label->setBuddy(list);
        grid->addWidget(label, row, 0);
        grid->addWidget(list, row, 1, Qt::AlignLeft);
        ++row;
    }
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);

    // Every loop that sets defaults, copies the lists to or from the record, or equalises widths
    // walks this array. A list added here is covered by all of them.
    m_displayLists = {{{values::DisplayBaudRateList, BaudRate},
                       {values::CharacterTypeList, Char},
                       {values::CommandModeList, Command},
                       {values::PassthruModeList, Passthru}}};
    return page;
}

QWidget* Form1::buildWelcomeMessageTab() {
    auto* page = new QWidget(SSTab1);
    auto* column = new QVBoxLayout(page);
    Frame1 = new MessageGrid(1, layout::Message1Length, tr("Welcome Msg 1"), page);
    Frame2 = new MessageGrid(2, layout::Message2Length, tr("Welcome Msg 2 "), page);
    column->addWidget(Frame1);
    column->addWidget(Frame2);
    m_shopSuggestions = new ShopSuggestions(page);
    m_shopSuggestions->setFocusAfter(Frame2->clearButton());
    column->addWidget(m_shopSuggestions);
    m_unstoredSlotNote = makeLabel(QStringLiteral("UnstoredSlotNote"), QString(), page);
    QSizePolicy notePolicy = m_unstoredSlotNote->sizePolicy();
    notePolicy.setRetainSizeWhenHidden(true); // the tab does not jump when it comes and goes
    m_unstoredSlotNote->setSizePolicy(notePolicy);
    m_unstoredSlotNote->hide();
    column->addWidget(m_unstoredSlotNote);
    column->addStretch(1);
    return page;
}

// The four display lists stand one below the other with equal widths.
void Form1::equalizeDisplayListWidths() {
    // The widest size hint among the display lists becomes the fixed width of each.
    int width = 0;
    for (const auto& [list, box] : m_displayLists)
        width = std::max(width, box->sizeHint().width());
    for (const auto& [list, box] : m_displayLists)
        box->setFixedWidth(width);
}

void Form1::connectHandlers() {
    connect(SetAllDefault, &QPushButton::clicked, this, &Form1::SetAllDefault_Click);
    connect(Download, &QPushButton::clicked, this, &Form1::Download_Click);
    connect(GetSetting, &QPushButton::clicked, this, &Form1::GetSetting_Click);
    connect(Save, &QPushButton::clicked, this, &Form1::Save_Click);
    connect(Load, &QPushButton::clicked, this, &Form1::Load_Click);
    connect(Comm, &PortBox::findDisplayRequested, this, &Form1::findDisplay);

    // An option runs its handler when it becomes selected, by a click or from code.
    auto onSelected = [this](QAbstractButton* option, void (Form1::*handler)()) {
        // toggled also fires with false for the option losing its selection; only the option that
        // becomes selected runs its handler.
        connect(option, &QAbstractButton::toggled, this, [this, handler](bool selected) {
            if (selected)
                (this->*handler)();
        });
    };
    onSelected(Frame1->hexOption(), &Form1::Op_L1H_Click);
    onSelected(Frame1->asciiOption(), &Form1::Op_L1A_Click);
    onSelected(Frame2->hexOption(), &Form1::Op_L2H_Click);
    onSelected(Frame2->asciiOption(), &Form1::Op_L2A_Click);
    connect(Frame1->clearButton(), &QPushButton::clicked, this, &Form1::CLR_MSG1_Click);
    connect(Frame2->clearButton(), &QPushButton::clicked, this, &Form1::CLR_MSG2_Click);

    using DotHandler = void (Form1::*)(int);
    // Column c, from 1 to SlotColumnCount, uses entry c - 1; a column outside that range makes
    // at() throw.
    static constexpr std::array<DotHandler, layout::SlotColumnCount> dotHandlers = {
        &Form1::map1_Click, &Form1::map2_Click, &Form1::map3_Click, &Form1::map4_Click,
        &Form1::map5_Click};
    connect(m_characterEditor, &CharacterEditor::dotClicked, this,
            [this](int column, int row) { (this->*dotHandlers.at(std::size_t(column - 1)))(row); });
    connect(m_characterEditor->clearButton(), &QPushButton::clicked, this, &Form1::MAP_Clear_Click);
    connect(m_characterEditor->nextButton(), &QPushButton::clicked, this, &Form1::UDC_NEXT_Click);
    connect(m_characterEditor->previousButton(), &QPushButton::clicked, this, &Form1::UDC_UP_Click);

    // The preview follows every change of what a download would send, and
    // of the slot on screen; the handlers that change the slots call it too.
    connect(Frame1, &MessageGrid::cellTextChanged, this, &Form1::refreshPreview);
    connect(Frame2, &MessageGrid::cellTextChanged, this, &Form1::refreshPreview);
    connect(Char, &QComboBox::currentIndexChanged, this, &Form1::refreshPreview);
    connect(UDC_TEXT, &QLineEdit::textChanged, this, &Form1::refreshPreview);

    // The hold keeps the many control changes made by act from each rebuilding the preview. The
    // explicit request leaves one pending when the hold ends, even if act changed nothing that
    // signals.
    connect(m_shopSuggestions, &ShopSuggestions::actionChosen, this, [this](int line, int action) {
        const CoalescedCall::Hold oneRefresh(m_previewRefresh);
        m_shopLetters->act(line, action);
        refreshPreview();
    });
    connect(m_characterEditor->glyphPicker(), &GlyphPicker::fillRequested, this,
            [this](const GlyphColumns& dots) {
                const CoalescedCall::Hold oneRefresh(m_previewRefresh);
                m_shopLetters->fillDots(dots);
                refreshPreview();
            });
}

// ---- start-up, shut-down, factory defaults ----------------------------------

void Form1::Form_Load() {
    // FillOptionLists must come first, since SetAllDefault_Click selects positions that exist only
    // once the entries are added. The defaults are set in the ASCII view, and the grids are then
    // switched to hex through their handlers, so the window opens in hex.
    FillOptionLists();
    SetAllDefault_Click();
    Frame1->selectHexView();
    Frame2->selectHexView();
    m_slot.reset();
}

void Form1::FillOptionLists() {
    Char->addItems(tableTexts(values::CharacterTypes));
    Char->setCurrentIndex(values::DefaultCharacterType);
    Command->addItems(tableTexts(values::CommandModes));
    Command->setCurrentIndex(values::DefaultCommandMode);
    BaudRate->addItems(tableTexts(values::DisplayBaudRates));
    BaudRate->setCurrentIndex(values::DefaultDisplayBaudRate);
    Baud->addItems(tableTexts(values::LineSettings));
    Baud->setCurrentIndex(0);
    Comm->addItems(tableTexts(values::ComputerPorts));
    Comm->setFixedEntryCount(Comm->count());
    Comm->setCurrentIndex(0);
    Passthru->addItems(tableTexts(values::PassthruModes));
    Passthru->setCurrentIndex(values::DefaultPassthruMode);
}

// The window always accepts closing; Form_Unload closes the port first if it is open.
void Form1::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void Form1::Form_Unload() {
    if (m_port->isOpen())
        m_port->close();
}

// One hold covers the whole reset, so the lists, both messages, the slot area and the dots cause a
// single preview.
void Form1::SetAllDefault_Click() {
    const CoalescedCall::Hold oneRefresh(m_previewRefresh);
    for (const auto& [list, box] : m_displayLists)
        box->setCurrentIndex(list.defaultPosition);

    // The ASCII view is selected before the default texts are written, because the defaults are
    // given as ASCII text.
    Frame1->selectAsciiView();
    Frame2->selectAsciiView();
    Frame1->setAsciiText(tableText(values::DefaultMessage1));
    Frame2->setAsciiText(tableText(values::DefaultMessage2));

    // The factory state has no user-defined characters: all nine slots are
    // emptied, so no earlier pattern comes back while moving through them.
    for (int index = layout::SlotAreaFirst; index <= layout::SlotAreaLast; ++index)
        SettingsImage[index] = 0;

    // The slot is reset and the code box cleared before the dots, so the editor shows slot 1
    // empty.
    m_slot.reset();
    UDC_TEXT->clear();
    //: The slot caption at start-up and after Set All Default or Load: two blanks before the 1
    showSlotCaption(tr("User Defined Character  1"));
    MAP_Clear_Click();
    refreshPreview();
}

// ---- welcome messages ---------------------------------------------------------

void Form1::Op_L1H_Click() {
    // Switching a grid's view may rewrite many cells, each of which signals a preview request; the
    // hold folds them into one.
    const CoalescedCall::Hold oneRefresh(m_previewRefresh);
    Frame1->switchToHex();
}
void Form1::Op_L1A_Click() {
    const CoalescedCall::Hold oneRefresh(m_previewRefresh);
    Frame1->switchToAscii();
}
void Form1::Op_L2H_Click() {
    const CoalescedCall::Hold oneRefresh(m_previewRefresh);
    Frame2->switchToHex();
}
void Form1::Op_L2A_Click() {
    const CoalescedCall::Hold oneRefresh(m_previewRefresh);
    Frame2->switchToAscii();
}
void Form1::CLR_MSG1_Click() {
    const CoalescedCall::Hold oneRefresh(m_previewRefresh);
    Frame1->clearShownView();
}
void Form1::CLR_MSG2_Click() {
    const CoalescedCall::Hold oneRefresh(m_previewRefresh);
    Frame2->clearShownView();
}

// ---- user-defined characters --------------------------------------------------

void Form1::map1_Click(int Index) {
    toggleDot(1, Index);
}
void Form1::map2_Click(int Index) {
    toggleDot(2, Index);
}
void Form1::map3_Click(int Index) {
    toggleDot(3, Index);
}
void Form1::map4_Click(int Index) {
    toggleDot(4, Index);
}
void Form1::map5_Click(int Index) {
    toggleDot(5, Index);
}

// Only the dots on screen change; the record gets them when the slot is left through moveSlot.
void Form1::toggleDot(int column, int row) {
    m_characterEditor->setDot(column, row, !m_characterEditor->isDotOn(column, row));
    refreshPreview();
}

// Clears the dots on screen only; the code box and the slot's bytes in the record stay as they
// were.
void Form1::MAP_Clear_Click() {
    const CoalescedCall::Hold oneRefresh(m_previewRefresh);
    for (int row = 0; row < layout::SlotRowCount; ++row) {
        for (int column = 1; column <= layout::SlotColumnCount; ++column)
            m_characterEditor->setDot(column, row, false);
    }
    refreshPreview();
}

// Writes the slot's code and one byte per dot column, each made from the editor's dots by
// columnByte, at the slot's base in the record. UdcCode must already hold the parsed code, as
// moveSlot sets it just before this call.
void Form1::map_save() {
    const int base = UdcSlotBase();
    SettingsImage[base + layout::SlotCodeOffset] = UdcCode;
    for (int column = 1; column <= layout::SlotColumnCount; ++column)
        SettingsImage[layout::slotColumn(base, column)] =
            columnByte(m_characterEditor->dotColumn(column));
}

// Shows the current slot from the record, the reverse of map_save: it clears the dots, shows the
// stored code, then switches on each stored dot. MAP_Clear_Click's hold nests inside this one, so
// no preview runs between clearing and refilling.
void Form1::map_reset() {
    const CoalescedCall::Hold oneRefresh(m_previewRefresh);
    const int base = UdcSlotBase();
    MAP_Clear_Click();
    UDC_TEXT->setText(slotCodeText(SettingsImage[base + layout::SlotCodeOffset]));
    for (int column = 1; column <= layout::SlotColumnCount; ++column) {
        const DotColumn dots = columnDots(SettingsImage[layout::slotColumn(base, column)]);
        for (int row = 0; row < layout::SlotRowCount; ++row) {
            if (dots[std::size_t(row)])
                m_characterEditor->setDot(column, row, true);
        }
    }
}

void Form1::UDC_NEXT_Click() {
    moveSlot(+1);
}

void Form1::UDC_UP_Click() {
    moveSlot(-1);
}

// Does nothing when the slot cannot move that way. An empty code box leaves the slot's record
// untouched, so dots drawn without a code are dropped when map_reset reloads the next slot.
void Form1::moveSlot(int step) {
    const CoalescedCall::Hold oneRefresh(m_previewRefresh);
    if (!m_slot.canMove(step))
        return;

    const QString code = UDC_TEXT->text();
    if (!code.isEmpty()) {
        const auto parsed = parseSlotCode(code);
        // A bad code shows its message, clears the box and returns before the move, so the user
        // stays on the slot with the dots still drawn.
        if (const auto* error = std::get_if<SlotCodeError>(&parsed)) {
            m_dialogs->message(*error == SlotCodeError::NotHexDigit
                                   ? tr("Hex Value Error !!")
                                   : tr("Error !! Range is 0x20~0x7E !!"));
            UDC_TEXT->clear();
            return;
        }
        UdcCode = std::get<std::uint8_t>(parsed);
        map_save();
    }

    m_slot.move(step);
    // The slot number is shown as upper-case hexadecimal.
    showSlotCaption(
        tr("User Defined Character %1").arg(QString::number(m_slot.number(), 16).toUpper()));
    map_reset();
    refreshPreview();
}

void Form1::showSlotCaption(const QString& caption) {
    m_characterEditor->showSlot(m_slot.number(), caption);
}

// ---- copies between the controls and the record -------------------------------

void Form1::copyControlsToImage() {
    const CoalescedCall::Hold oneRefresh(m_previewRefresh);
    for (const auto& [list, box] : m_displayLists)
        SettingsImage[list.imageIndex] = std::uint8_t(box->currentIndex());

    if (Frame1->showsAscii())
        Frame1->selectHexView();
    packHexText(Frame1->joinedHexText(), SettingsImage.message1());
    if (Frame2->showsAscii())
        Frame2->selectHexView();
    packHexText(Frame2->joinedHexText(), SettingsImage.message2());
}

void Form1::showImageInControls() {
    const CoalescedCall::Hold oneRefresh(m_previewRefresh);
    // A stored position that is not a valid position in its list is skipped, and that box keeps
    // what it showed.
    for (const auto& [list, box] : m_displayLists) {
        const int position = SettingsImage[list.imageIndex];
        if (list.isPosition(position))
            box->setCurrentIndex(position);
    }
    Frame1->selectHexView();
    Frame2->selectHexView();
    // Cell n shows record byte First + n - 1: cell 1 shows the message's first byte.
    for (int cell = 1; cell <= layout::Message1Length; ++cell)
        Frame1->setHexByte(cell, SettingsImage[layout::Message1First + cell - 1]);
    for (int cell = 1; cell <= layout::Message2Length; ++cell)
        Frame2->setHexByte(cell, SettingsImage[layout::Message2First + cell - 1]);
    map_reset();
    refreshPreview();
}

void Form1::refreshPreview() {
    m_previewRefresh.request();
}

// The messages are built from the grids as a download would send them, but the stored characters
// come from SettingsImage. Dots drawn in a slot that has not been left yet therefore do not reach
// the message previews, and the note below tells of that.
void Form1::updatePreview() {
    const StoredCharacters stored = storedCharacters(SettingsImage);
    const int characterType = Char->currentIndex();
    std::array<std::uint8_t, layout::Message1Length> message1{};
    packHexText(Frame1->hexTextAsDownloaded(), message1);
    Frame1->preview()->showMessage(message1, stored, characterType);
    std::array<std::uint8_t, layout::Message2Length> message2{};
    packHexText(Frame2->hexTextAsDownloaded(), message2);
    Frame2->preview()->showMessage(message2, stored, characterType);

    GlyphColumns dotsOnScreen{};
    for (int column = 1; column <= layout::SlotColumnCount; ++column)
        dotsOnScreen[std::size_t(column - 1)] = columnByte(m_characterEditor->dotColumn(column));
    // Slots are counted from layout::FirstSlot, so subtracting it gives the slot's index in the
    // stored list.
    const StoredCharacter& storedSlot = stored[std::size_t(m_slot.number() - layout::FirstSlot)];
    const QString note =
        unstoredSlotNote(m_slot.number(), storedSlot, dotsOnScreen, UDC_TEXT->text());
    m_unstoredSlotNote->setText(note);
    // A screen reader says the buttons' names, not "<<" and ">>".
    m_unstoredSlotNote->setAccessibleName(unstoredSlotNote(m_slot.number(), storedSlot,
                                                           dotsOnScreen, UDC_TEXT->text(),
                                                           m_characterEditor->spokenSlotKeys()));
    // The note keeps its space while hidden, so it can be shown or hidden without moving anything.
    m_unstoredSlotNote->setVisible(!note.isEmpty());
    if (m_shopLetters)
        m_shopLetters->update();
}

// ---- the display --------------------------------------------------------------

void Form1::Download_Click() {
    const PortChoice choice{Comm->currentText(), Baud->currentText()};
    copyControlsToImage();

    DownloadResult result;
    {
        TransactionGuard guard(this);
        result = runDownload(*m_port, choice, m_today(), SettingsImage.record());
    }
    if (result.outcome == DownloadOutcome::Succeeded)
        Delay(1000);
    m_dialogs->message(downloadOutcomeMessage(result));
}

void Form1::GetSetting_Click() {
    const PortChoice choice{Comm->currentText(), Baud->currentText()};

    ReadBackResult result;
    {
        TransactionGuard guard(this);
        result = runReadBack(*m_port, choice);
    }
    // Only a complete reply with its marker replaces the record.
    const bool succeeded = result.outcome == ReadBackOutcome::Succeeded;
    if (succeeded)
        SettingsImage.bytes() = result.reply;
    m_dialogs->message(readBackOutcomeMessage(result, choice));
    // The record is replaced before the message, and the controls show it only after the message
    // is closed.
    if (succeeded)
        showImageInControls();
}

void Form1::findDisplay() {
    // While it searches the dialog keeps the window from starting a transaction.
    if (TransactionGuard::isActive())
        return;
    // The dialog deletes itself when closed. open() returns at once, so the choice is taken up in
    // the accepted handler, not here.
    auto* dialog = new FindDisplayDialog(m_searchablePorts(), m_searchServices, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        if (const auto& chosen = dialog->choice()) {
            Comm->showPort(chosen->port);
            // The rates searched are the entries of the list.
            Baud->setCurrentIndex(Baud->findText(chosen->lineSettings));
        }
    });
    dialog->open();
}

// ---- settings files -----------------------------------------------------------

void Form1::Save_Click() {
    // Cancelling the chooser returns an empty name, and nothing is saved. A reserved name is
    // refused before the controls are copied, so the grids keep their view.
    SettingsFileName = m_dialogs->saveFileName(SaveFilter);
    if (SettingsFileName.isEmpty())
        return;
    if (isReservedSettingsFileName(SettingsFileName)) {
        m_dialogs->message(tr("%1 can't be saved").arg(ReservedSettingsFileName));
        return;
    }
    copyControlsToImage();

    FileError error;
    if (!writeSettingsFile(SettingsFileName, SettingsImage.record(), &error)) {
        m_dialogs->message(tr("The settings could not be saved to %1 (%2). Any file that was "
                              "there is unchanged; choose another folder or name and save again.")
                               .arg(QDir::toNativeSeparators(error.path), error.reason));
    }
}

// Cancelling the chooser or answering no to the confirmation leaves the window as it was.
void Form1::Load_Click() {
    SettingsFileName = m_dialogs->openFileName(OpenFilter);
    if (SettingsFileName.isEmpty())
        return;
    if (!m_dialogs->confirm(tr("Load File"), tr("Are you sure to Load ?")))
        return;
    if (!ReadSettingsFile())
        //: The whole message when a settings file could not be loaded
        m_dialogs->message(tr("Error"));
}

bool Form1::ReadSettingsFile() {
    // Everything is checked before anything changes, so a bad file leaves
    // the window and the record as they were.
    const auto record = readSettingsFile(SettingsFileName);
    if (!record || !recordHasValidOptionPositions(*record))
        return false;

    // The slot goes back to 1 before the record is shown, because showImageInControls reloads the
    // current slot from the new record through map_reset.
    m_slot.reset();
    //: The slot caption at start-up and after Set All Default or Load: two blanks before the 1
    showSlotCaption(tr("User Defined Character  1"));
    SettingsImage.setRecord(*record);
    showImageInControls();
    return true;
}

} // namespace vez
