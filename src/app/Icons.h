#pragma once
// The program's own tool-bar and menu icons, painted in code on a 24 x 24 grid
// so they stay sharp at any size.
#include <QIcon>
#include <QPixmap>

namespace quendral::app {

enum class IconId {
    Program,
    New,
    Open,
    Save,
    SaveAs,
    Close,
    Import,
    Exit,
    DownLoad,
    Send,
    InstrumentData,
    PVModules,
    ViewStructure,
    ViewLightReport,
    Graph,
    PVAnalyse,
    MoveUpDown,
    CreateReport,
    PreviewReport,
    Export,
    Delete,
    AddObject,
    AddBlock,
    AddLightningRod,
    AddMPE,
    AddFuse,
    AddRCD,
    AddElectrode,
    AddConnectionEl,
    AddConnectionMPE,
    AddEarthing,
    AddFloor,
    AddRoom,
    AddTable,
    AddConnection,
    AddInverter,
    AddPanel,
    AddString,
    HelpContents,
    About,
    Options,
    Language,
    ComPort,
    Cascade,
    TileHorizontally,
    TileVertically,
    MinimizeAll,
    Copy,
    SelectAll,
    Count
};

// The icon at 16, 24, 32 and 48 pixels.
QIcon ProgramIcon(IconId id);
// One picture of the icon, `sizePx` square.
QPixmap ProgramIconPixmap(IconId id, int sizePx);

}  // namespace quendral::app
