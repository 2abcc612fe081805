#pragma once
// Ids of the language pack texts the program looks up by name.

namespace hm3300::model::TextId {

inline constexpr int Off = 34;
inline constexpr int On = 35;
inline constexpr int High = 36;
inline constexpr int Low = 37;
inline constexpr int TotMinutes = 48;  // unit after the digit of the TOT items
inline constexpr int WarnTitle = 58;
inline constexpr int PortErrorText = 59;
inline constexpr int LinkErrorText = 60;
inline constexpr int BannerText = 61;
inline constexpr int ConfirmTitle = 62;
inline constexpr int ConfirmText = 64;
inline constexpr int Wide = 74;
inline constexpr int Narrow = 75;
inline constexpr int Compander = 78;
inline constexpr int Scrambler = 79;
inline constexpr int BandOne = 88;
inline constexpr int BandTwo = 89;
inline constexpr int MonitorToneAndDtmf = 104;
inline constexpr int MonitorToneOrDtmf = 105;
inline constexpr int PttIdAtStart = 118;
inline constexpr int PttIdAtEnd = 119;
inline constexpr int PttIdBoth = 120;
inline constexpr int StunKill = 134;
inline constexpr int StunStun = 135;
inline constexpr int KeyMonitor = 136;  // 136-139: the four side key functions
// A channel edit that cannot be finished; "%1" stands for the text that cannot be read.
inline constexpr int UnreadableBand = 145;
inline constexpr int UnreadableFrequency = 146;
inline constexpr int FastLink = 201;      // the Options item, and the dialog's pacing line
inline constexpr int StandardLink = 202;  // the dialog's pacing line without it
inline constexpr int ImportCsv = 261;     // File menu items
inline constexpr int ExportCsv = 262;
inline constexpr int CsvRowsReported = 263;  // heads the rows an import skipped or changed

// The port's device and the backups of every read.
inline constexpr int ChooseDevice = 211;  // the port menu's item and its dialog
inline constexpr int DeviceColumn = 212;  // the dialog's columns, 212-216
inline constexpr int DescriptionColumn = 213;
inline constexpr int MakerColumn = 214;
inline constexpr int UsbIdColumn = 215;
inline constexpr int OpenColumn = 216;
inline constexpr int PortOpens = 217;            // a port this user can open
inline constexpr int DevicePathLabel = 218;      // the field for a device the list lacks
inline constexpr int BackupsFolder = 219;        // the Help item
inline constexpr int BackupSaved = 220;          // the status bar, before the backup's path
inline constexpr int BackupFailed = 221;         // the status bar, before the reason
inline constexpr int BackupsFolderFailed = 222;  // the warning, before the folder

// Keeping the work safe: the question before unsaved changes are set aside, the Edit items,
// and the messages of the row commands and of Open and Save.
inline constexpr int UnsavedChanges = 231;
inline constexpr int SaveChanges = 232;     // its buttons
inline constexpr int DiscardChanges = 233;  // (Cancel is text 8)
inline constexpr int Undo = 234;
inline constexpr int Redo = 235;
inline constexpr int CutRows = 236;
inline constexpr int CopyRows = 237;
inline constexpr int PasteRows = 238;
inline constexpr int InsertRow = 239;
inline constexpr int DeleteRows = 240;
inline constexpr int InsertDropsChannel = 241;
inline constexpr int NotACodeplugWarning = 242;
inline constexpr int ReplaceFile = 243;  // "%1" stands for the file name
inline constexpr int NothingToPaste = 244;

// Messages, see model/message.h: "%1", "%2", ... are the places of their arguments.
inline constexpr int AtLine = 301;
inline constexpr int AboutThing = 302;
inline constexpr int NotUtf8Line = 303;
inline constexpr int NoGbkConverter = 304;
inline constexpr int NeitherGbkNorUtf8 = 305;
inline constexpr int ExpectsNumber = 306;
inline constexpr int ChannelWithoutFrequency = 307;
inline constexpr int LineIgnored = 308;
inline constexpr int LinesIgnored = 309;
inline constexpr int NotACodeplug = 310;
inline constexpr int EndsBeforeLine = 311;  // a codeplug file cut short
inline constexpr int CannotSave = 313;
inline constexpr int NotInGbk = 314;
inline constexpr int CannotOpen = 315;
inline constexpr int CannotRead = 316;
inline constexpr int NotARegularFileKept = 317;
inline constexpr int NotAFile = 318;
inline constexpr int KindFolder = 319;
inline constexpr int KindFifo = 320;
inline constexpr int KindDevice = 321;
inline constexpr int KindSocket = 322;
inline constexpr int KindOther = 323;
inline constexpr int TooLarge = 324;
inline constexpr int NoSuchFile = 325;
inline constexpr int PermissionDenied = 326;
inline constexpr int ReadOnlyDisk = 327;
inline constexpr int DiskFull = 328;
inline constexpr int IsAFolder = 329;
inline constexpr int PathNotFolder = 330;
inline constexpr int TooManyLinks = 331;
inline constexpr int EmptyTxFreq = 340;
inline constexpr int OffRaster = 341;
inline constexpr int NotATone = 342;
inline constexpr int AliasUnshowable = 343;
inline constexpr int AliasTooLong = 344;
inline constexpr int NotAValueText = 345;
inline constexpr int NumberBetweenUnits = 346;
inline constexpr int NumberOutOfRange = 347;
inline constexpr int NotDtmf = 348;
inline constexpr int TooManyDigits = 349;
inline constexpr int NotAPassword = 350;
inline constexpr int NoSuchItem = 351;
inline constexpr int ChannelProblem = 352;
inline constexpr int Nothing = 360;
inline constexpr int StepFailed = 361;
inline constexpr int InterruptedAt = 362;
inline constexpr int ChannelSlotStep = 363;
inline constexpr int AliasStep = 364;
inline constexpr int CallBlockStep = 365;
inline constexpr int ClearedBlockStep = 366;
inline constexpr int BandBlockStep = 367;
inline constexpr int OptionBlockStep = 368;
inline constexpr int DtmfBlockStep = 369;
inline constexpr int CodeBlockStep = 370;
inline constexpr int PasswordBlockStep = 371;
inline constexpr int IdBlockStep = 372;
inline constexpr int HandshakeStep = 373;
inline constexpr int ReadyStep = 374;
inline constexpr int PortStep = 375;
inline constexpr int WriteCheckStep = 376;
inline constexpr int NoReply = 377;
inline constexpr int UnexpectedReply = 378;
inline constexpr int KeptBusy = 379;
inline constexpr int KeptBadReplies = 380;
inline constexpr int RadioSilent = 381;
inline constexpr int RadioUnidentified = 382;
inline constexpr int PortNotReopened = 383;
inline constexpr int PortCannotOpen = 385;
inline constexpr int WithPortProblem = 386;
inline constexpr int GuideMissing = 387;
inline constexpr int JoinTheGroup = 388;  // permission advice for a port
inline constexpr int OnlyTheOwner = 389;
inline constexpr int PortMissing = 390;
inline constexpr int PortNoPermission = 391;
inline constexpr int PortInUse = 392;
inline constexpr int NotSerialPort = 393;
inline constexpr int PortLocked = 394;
inline constexpr int TraceKeptAt = 395;
inline constexpr int CannotBeWritten = 396;
inline constexpr int ReadSummary = 397;
inline constexpr int WriteSummary = 398;
inline constexpr int ProblemsHint = 399;

// What a CSV import, a backup of a read and the port list say, as messages.
inline constexpr int AtLineField = 401;  // "line %1, field %2: %3"
inline constexpr int QuoteNeverClosed = 402;
inline constexpr int TextAfterQuote = 403;
inline constexpr int ColumnTwice = 404;
inline constexpr int HeaderLacks = 405;
inline constexpr int BothOf = 406;  // "%1 and %2"
inline constexpr int NoHeaderLine = 407;
inline constexpr int CsvBandUnreadable = 408;
inline constexpr int FieldCountDiffers = 409;
inline constexpr int NotALocation = 410;
inline constexpr int LocationRepeated = 411;
inline constexpr int AtLineLocation = 412;  // "line %1, location %2: %3"
inline constexpr int RowSkipped = 413;
inline constexpr int ReceiveOutsideBand = 414;
inline constexpr int TransmitOutsideBand = 415;
inline constexpr int NotMegahertz = 416;
inline constexpr int TransmitOff = 417;
inline constexpr int NotADuplex = 418;
inline constexpr int NotAMode = 419;
inline constexpr int NotASkip = 420;
inline constexpr int NameNotUtf8 = 421;
inline constexpr int NameCut = 422;
inline constexpr int NotACtcssTone = 423;
inline constexpr int NotAPolarity = 424;
inline constexpr int NotADcsCode = 425;
inline constexpr int NotACrossMode = 426;
inline constexpr int NotAToneMode = 427;
inline constexpr int NoDataFolder = 428;
inline constexpr int FolderNotMade = 429;
inline constexpr int FilesOfOneSecond = 430;
inline constexpr int PseudoTerminal = 431;

// What a run to the radio leaves behind: replies kept in step, the radio's own bands, a
// half-written radio, and the changes kept when the program was ended by a signal.
inline constexpr int WriteUnconfirmed = 440;
inline constexpr int ChannelsOutsideRadioBands = 441;  // "%1" channels, "%2" the radio's bands
inline constexpr int WriteWithoutBands = 442;
inline constexpr int ReadWithoutBands = 443;
inline constexpr int RadioHoldsMix = 444;
inline constexpr int WriteFailedGauge = 445;  // on the gauge of a run that failed
inline constexpr int ReadFailedGauge = 446;
inline constexpr int RecoveryOffer = 447;  // "%1" when the changes were kept
inline constexpr int OpenRecovery = 448;   // its buttons
inline constexpr int DiscardRecovery = 449;

// Damaged codeplug files, channels the write check refuses, and the CSV import's names,
// renumbering and report.
inline constexpr int EndsInsideLine = 500;
inline constexpr int EmptyValueText = 501;
inline constexpr int EmptyTone = 502;
inline constexpr int OutsideReceiveRanges = 503;
inline constexpr int NameUnshowable = 504;
inline constexpr int NameCollides = 505;
inline constexpr int NoFreeChannel = 506;
inline constexpr int ImportCounts = 507;  // "%1 imported, %2 skipped"
inline constexpr int RenumberOffer = 508;
inline constexpr int RenumberRows = 509;  // its buttons
inline constexpr int KeepLocations = 510;
inline constexpr int ImportRows = 511;  // the report's OK

// The window's status bar: a frequency moved into the band and what is being edited; and
// what the operator should know about myini.ini.
inline constexpr int MovedIntoBand = 560;  // "%1 is outside %2–%3 MHz: set to %4"
inline constexpr int NewCodeplug = 561;
inline constexpr int ReadFromRadioAt = 562;  // "read from %1 at %2"
inline constexpr int SettingsReadOnly = 563;
inline constexpr int SettingsDamaged = 564;
inline constexpr int BandCountCapped = 565;

// The cable, the keyboard and screen readers: the causes of a failing port with what to do,
// the names a screen reader speaks, and what the programming dialog announces.
inline constexpr int JoinedLines = 620;  // "%1%2%3": a text, a line break, the next line
inline constexpr int PortInUseBy = 621;
inline constexpr int ProcessNamed = 622;  // "%1 (process %2)"
inline constexpr int ModemManagerHoldsPort = 623;
inline constexpr int ModemManagerDisturbs = 624;
inline constexpr int BrlttyTookAdapter = 625;
inline constexpr int AdapterWithoutPort = 626;
inline constexpr int BrlttyRules = 627;
inline constexpr int PortVanished = 628;
inline constexpr int GroupNotYetActive = 629;
inline constexpr int ChannelCellName = 630;  // "channel %1, %2, %3": row, column, value
inline constexpr int ChannelRowName = 631;
inline constexpr int EmptyCell = 632;
inline constexpr int RxFreqName = 633;        // 633-643: the grid's columns 1-11 as spoken
inline constexpr int ChannelFieldName = 644;  // "channel %1, %2": row, column
inline constexpr int GridDescription = 645;
inline constexpr int CallEntryName = 646;  // "call %1, %2": entry, code
inline constexpr int ReadProgress = 650;
inline constexpr int WriteProgress = 651;
inline constexpr int ReadFinished = 652;
inline constexpr int WriteFinished = 653;
inline constexpr int ReadFailed = 654;
inline constexpr int WriteFailed = 655;
inline constexpr int DetailsName = 656;
inline constexpr int PortListName = 657;
inline constexpr int ProblemListName = 658;
inline constexpr int PortAdviceName = 660;
inline constexpr int PasswordName = 670;
inline constexpr int ReceiveRangeName = 671;  // "%1, receive range": the band box's title
inline constexpr int TransmitRangeName = 672;
// 673-683: what APO, TOT, VFO/MR, MR freq./MR CH, VOX sensitivity and delay, squelch, step,
// BOT, EOT and the stun code do, for a screen reader (app/options/option_binding.cpp).

// 760-799: texts the window shows that no language pack replaces: the same words in every
// language. They are written once, in lang/chinese.lng, and LanguagePack::text gives the
// built-in one whatever pack is loaded, so a pack that carries such an id changes nothing.
inline constexpr int FirstFixedText = 760;
inline constexpr int LastFixedText = 799;
inline constexpr bool isFixedText(int id) {
    return id >= FirstFixedText && id <= LastFixedText;
}
inline constexpr int TaiwanItem = 760;    // the Language item of traditional Chinese
inline constexpr int DtmfCaption = 761;   // the Edit item, the page, a grid column, a box
inline constexpr int PttIdCaption = 762;  // the DTMF page's group, a grid column, a box
inline constexpr int VoxCaption = 763;    // the channel page's box
inline constexpr int VfoMrLabel = 764;    // the function options' labels
inline constexpr int MrFreqMrChLabel = 765;
inline constexpr int PortItem = 766;        // "COM(&%1)": the port items, %1 the number
inline constexpr int WarningCaption = 767;  // the warning caption while no pack gives one
inline constexpr int CodeplugFilter = 768;  // the file dialogs' filters
inline constexpr int CsvFilter = 769;
inline constexpr int SpareKeyCall = 770;  // 770-772: the spare key's three items

// The channel sheet: the File menu's items, and the sheet's title and headings.
inline constexpr int PrintSheet = 800;
inline constexpr int PreviewSheet = 801;
inline constexpr int ExportPdf = 802;
inline constexpr int SheetTitle = 803;
inline constexpr int SheetMadeOn = 804;    // "%1" what is printed, "%2" the day
inline constexpr int SheetChannels = 805;  // "%1" channels of "%2"
inline constexpr int SheetNoChannels = 806;
inline constexpr int SheetSettings = 807;

// Verifying a write, comparing the codeplug with the radio and with another codeplug: the
// programming dialog's check box and lines, the differences by place and field with what each
// side holds, the commands and the differences dialog.
inline constexpr int VerifyAfterWriting = 860;
inline constexpr int VerifyProgress = 861;
inline constexpr int VerifyingLine = 862;         // the dialog's pacing line while verifying
inline constexpr int WriteVerifiedSummary = 863;  // the status bar, as WriteSummary
inline constexpr int NotAsWritten = 864;          // "%1" differences
inline constexpr int VerifyReadFailed = 865;      // "%1" why
inline constexpr int WrittenAndRadio = 866;       // "%1: written %2, radio holds %3"
inline constexpr int CodeplugAndRadio = 867;
inline constexpr int TwoCodeplugs = 868;  // "%1: %2 -> %3"
inline constexpr int ChannelLabel = 869;  // "CH%1"
inline constexpr int PlaceAndField = 870;
inline constexpr int PlaceAndByte = 871;
inline constexpr int ByteLabel = 872;
inline constexpr int NoChannel = 873;
inline constexpr int TailElimName = 874;  // 874-876: channel page fields, as 633-642 are
inline constexpr int BusyLockName = 875;
inline constexpr int VoiceModeName = 876;
inline constexpr int CompareWithRadio = 877;  // the Edit menu's item
inline constexpr int CompareButton = 878;     // the programming dialog's start button
inline constexpr int CompareWithFile = 879;   // the File menu's item
inline constexpr int DifferencesTitle = 880;
inline constexpr int RadioHoldsCodeplug = 881;
inline constexpr int RadioDiffers = 882;     // "%1" differences
inline constexpr int SameAsFile = 883;       // "%1" the file
inline constexpr int DiffersFromFile = 884;  // "%1" the file, "%2" differences
inline constexpr int PlaceColumn = 885;      // 885-890: the differences' columns
inline constexpr int FieldColumn = 886;
inline constexpr int CodeplugColumn = 887;
inline constexpr int RadioColumn = 888;
inline constexpr int WrittenColumn = 889;
inline constexpr int OpenCodeplugColumn = 890;
inline constexpr int DifferencesHint = 891;
inline constexpr int CompareProgress = 892;
inline constexpr int CompareFinished = 893;
inline constexpr int CompareFailed = 894;
inline constexpr int CompareFailedGauge = 895;
inline constexpr int NotVerifiedGauge = 896;
inline constexpr int ComparedSummary = 897;  // "%1" port, "%2" seconds, "%3" differences

// Many radios with one codeplug, and the programming log of every run with a radio.
inline constexpr int OwnIdInvalid = 920;    // "%1": not 1 to 15 decimal digits
inline constexpr int OwnIdsOverflow = 921;  // "%1" the first, "%2" radios
inline constexpr int LogNotWritten = 922;   // "%1" the log, "%2" why
inline constexpr int LogNotRead = 923;
inline constexpr int LogLinesSkipped = 924;     // "%1" lines of the log that were passed over
inline constexpr int ProgrammingLogItem = 925;  // the Help item and its window
inline constexpr int LogTimeColumn = 926;       // the window's columns, 926-936
inline constexpr int LogPortColumn = 927;
inline constexpr int LogOperationColumn = 928;
inline constexpr int LogFileColumn = 929;
inline constexpr int LogOwnIdColumn = 930;
inline constexpr int LogResultColumn = 931;
inline constexpr int LogReasonColumn = 932;
inline constexpr int LogDurationColumn = 933;
inline constexpr int LogTraceColumn = 934;
inline constexpr int LogVersionColumn = 935;
inline constexpr int LogHashColumn = 936;
inline constexpr int OpenLogFolder = 937;    // the window's button
inline constexpr int LogFolderFailed = 938;  // the warning, before the folder
inline constexpr int LogEmpty = 939;
inline constexpr int LogRecordsName = 940;  // the table, for a screen reader
inline constexpr int ReadOperation = 941;   // 941-944: the operations of the log
inline constexpr int WriteOperation = 942;
inline constexpr int VerifyOperation = 943;
inline constexpr int CompareOperation = 944;
inline constexpr int DoneResult = 945;  // 945-948: the results of the log
inline constexpr int VerifiedResult = 946;
inline constexpr int DiffersResult = 947;
inline constexpr int FailedResult = 948;
inline constexpr int ProgramSeveral = 949;  // the programming dialog's fleet mode
inline constexpr int NextOwnId = 950;
inline constexpr int PttIdFollowsOwnId = 951;
inline constexpr int FleetCount = 952;        // "%1" radios written, "%2" failed
inline constexpr int ConnectNextRadio = 953;  // "%1" the start button's caption
inline constexpr int RetryOrNextRadio = 954;  // "%1" the own ID, "%2" the start button
inline constexpr int EnterNextOwnId = 955;
inline constexpr int LastOwnIdOfDigits = 956;  // "%1" the own ID, "%2" its digits

// Many channels at once: the Edit menu's sort, close gaps, set for selected channels and find,
// the dialog that sets many channels at once, and what they say.
inline constexpr int SortChannels = 980;  // the submenu, and its three items 981-983
inline constexpr int SortByRxFreq = 981;
inline constexpr int SortByAlias = 982;
inline constexpr int SortByTone = 983;
inline constexpr int CloseGaps = 984;
inline constexpr int SetForSelected = 985;
inline constexpr int FindChannel = 986;
inline constexpr int FindNext = 987;
inline constexpr int ChangesTitle = 988;  // the dialog's caption
inline constexpr int ChangesIntro = 989;  // "%1" channels
inline constexpr int LeaveAsIs = 990;
inline constexpr int TransmitOffset = 991;
inline constexpr int Simplex = 992;
inline constexpr int OffsetAbove = 993;
inline constexpr int OffsetBelow = 994;
inline constexpr int Megahertz = 995;
inline constexpr int NoChannelSelected = 996;
inline constexpr int ChangesRefused = 997;      // heads the channels named below it
inline constexpr int RefusedUnreadable = 998;   // "%1" channel, "%2" its receive frequency
inline constexpr int RefusedOutsideBand = 999;  // "%1" channel, "%2" frequency, "%3"-"%4" MHz
inline constexpr int ChannelsChanged = 1000;    // "%1" channels
inline constexpr int FindLabel = 1001;
inline constexpr int FindPlaceholder = 1002;
inline constexpr int NoChannelMatches = 1003;  // "%1" what was looked for

}  // namespace hm3300::model::TextId
