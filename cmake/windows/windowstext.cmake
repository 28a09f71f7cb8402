# plivarn_windows_text(<input> <output>): input, UTF-8 with Unix line ends, as a Windows text
# file: UTF-8 with a byte-order mark, by which Notepad and most Windows editors know it is UTF-8
# (else they may guess the ANSI code page and show its Hebrew garbled), and CRLF line ends, which
# Notepad before Windows 10 1903 needs to break lines at all.
function(plivarn_windows_text input output)
    file(READ ${input} text)
    string(REGEX REPLACE "\r?\n" "\r\n" text "${text}")
    string(ASCII 239 187 191 bom)
    file(WRITE ${output} "${bom}${text}")
endfunction()
