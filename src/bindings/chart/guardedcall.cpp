#include "bindings/chart/guardedcall.h"

#include <ztlib/zteventlogger.h>
#include <ztlib/ztresult.h>

// Only the assembly below refers to it, which the optimiser cannot see.
extern "C" [[gnu::used]] LONG ztForeignExceptionFilter(EXCEPTION_POINTERS* exception,
                                                       void* /*frame*/)
{
    constexpr DWORD microsoftCppException = 0xE06D7363;
    return exception->ExceptionRecord->ExceptionCode == microsoftCppException
               ? EXCEPTION_EXECUTE_HANDLER
               : EXCEPTION_CONTINUE_SEARCH;
}

// GCC has no __try. This is the frame that Microsoft's compiler would make for
//     __try { function(context); return true; } __except (filter) { return false; }
// The nop keeps the return address of the call inside the guarded range.
//
// The direct form finds the function and the flag where a fifth and a sixth argument go, above the
// caller's home area (40 bytes up at entry, 80 once its own 40 are taken). The function's arguments
// stay in their registers, and what it returns in RAX or XMM0.
asm(R"(
    // Opens a function whose guarded range is GUARDED up to RETURNED, and whose handler goes on at
    // CAUGHT when the filter takes the exception.
    .macro ZT_GUARDED_FRAME name, guarded, returned, caught
    .globl \name
    .seh_proc \name
\name:
    subq $40, %rsp
    .seh_stackalloc 40
    .seh_endprologue
    .seh_handler __C_specific_handler, @except
    .seh_handlerdata
    .long 1
    .rva \guarded, \returned, ztForeignExceptionFilter, \caught
    .text
    .endm

    .text
    ZT_GUARDED_FRAME ztCallCatchingForeign, .LztGuarded, .LztReturned, .LztCaught
    movq %rcx, %rax
    movq %rdx, %rcx
.LztGuarded:
    call *%rax
    nop
.LztReturned:
    movl $1, %eax
    addq $40, %rsp
    ret
.LztCaught:
    xorl %eax, %eax
    addq $40, %rsp
    ret
    .seh_endproc

    ZT_GUARDED_FRAME ztCallDirectCatchingForeign, .LztDirectGuarded, .LztDirectReturned, .LztDirectCaught
    movq 80(%rsp), %rax
.LztDirectGuarded:
    call *%rax
    nop
.LztDirectReturned:
    addq $40, %rsp
    ret
.LztDirectCaught:
    movq 88(%rsp), %rcx
    movb $1, (%rcx)
    addq $40, %rsp
    ret
    .seh_endproc
)");

namespace ZtLib300 {

void LogChartCallException(const char* functionName) noexcept
{
    succeeds([&] {
        CEventLogger log(CEventLogger::defaultFileName);
        if (log.openSource(nullptr, nullptr))
            log.writeStrToLog(ZtString(functionName) + L" catch(...)\n");
    });
}

} // namespace ZtLib300
