// Where the documentation web site keeps the topic of each help context id.
#pragma once

#include <afxres.h>
#include <ztlib/ztbase.h>

#include <utility>

namespace ZtLib300 {

using HelpEntry = std::pair<DWORD, const NCHAR*>;

inline constexpr NCHAR designerAddress[] =
    L"https://help.example.com/docs/ORVANE_TARNWELL/8277e0910d750195b448797616e091ad/TOPIC_ID.html";
inline constexpr NCHAR viewerAddress[] = L"https://help.example.com/docs/ORVANE_TARNWELL_VIEWER/"
                                         L"9e3669d19b675bd57058fd4664205d2a/TOPIC_ID.html";

namespace topic {
inline constexpr NCHAR designerStart[] = L"504fb7a9b479bc4414cf3597c12a5020";
inline constexpr NCHAR designerOpening[] = L"eb6194bf2e947e308bbe694ece732480";
inline constexpr NCHAR designerSaving[] = L"add6bb90b2f9a142b37e89d7d8451791";
inline constexpr NCHAR designerPrinting[] = L"c91294b88bf775717aeec78fcc716c5b";
inline constexpr NCHAR designerUndo[] = L"f0813b3da7e23c973f83ad3bb7c4517d";
inline constexpr NCHAR designerLinks[] = L"7e072af6c5cdd688f430ce64371c0a36";
inline constexpr NCHAR designerFormulas[] = L"723953171e42bed2b2f519f6f794d361";
inline constexpr NCHAR designerCharts[] = L"a9191f1017673e0a7bf7d1a0d79bb19a";
inline constexpr NCHAR viewerStart[] = L"c91bea83782548a40ea27d4375481261";
inline constexpr NCHAR viewerOpening[] = L"6c2971adb7c2140a5a9948af888179fe";
inline constexpr NCHAR viewerPrinting[] = L"ae68902c07f72d388a4a5c0d65a20c0e";
} // namespace topic

inline constexpr DWORD generalRequest = 0;
/// A frame or dialog asks for help with its resource id added to this.
inline constexpr DWORD resourceHelp = 0x20000;
/// The designer numbers the topics that belong to no window or command from here.
inline constexpr DWORD designerConcept = 2'010'000'000;

inline constexpr HelpEntry designerTopics[] = {
    {generalRequest, topic::designerStart},
    {resourceHelp + 1, topic::designerStart},
    {resourceHelp + 2, topic::designerStart},
    {ID_FILE_OPEN, topic::designerOpening},
    {ID_FILE_SAVE, topic::designerSaving},
    {ID_FILE_SAVE_AS, topic::designerSaving},
    {ID_FILE_PRINT, topic::designerPrinting},
    {ID_FILE_PRINT_SETUP, topic::designerPrinting},
    {ID_EDIT_UNDO, topic::designerUndo},
    {ID_EDIT_REDO, topic::designerUndo},
    {designerConcept + 1, topic::designerFormulas},
    {designerConcept + 2, topic::designerCharts},
    {designerConcept + 3, topic::designerLinks},
};

inline constexpr HelpEntry viewerTopics[] = {
    {generalRequest, topic::viewerStart},   {resourceHelp + 1, topic::viewerStart},
    {resourceHelp + 2, topic::viewerStart}, {ID_FILE_OPEN, topic::viewerOpening},
    {ID_FILE_PRINT, topic::viewerPrinting}, {ID_FILE_PRINT_SETUP, topic::viewerPrinting},
};

} // namespace ZtLib300
