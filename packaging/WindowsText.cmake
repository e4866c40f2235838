# Writes a copy of a UTF-8 text file as Windows' Notepad reads it on every
# Windows version: a byte-order mark first, so that it is read as UTF-8 and
# not in the ANSI code page (Notepad before Windows 10 1903 guesses ANSI for
# a file without one), and CR LF at each line's end (Notepad before
# Windows 10 1809 shows a file of bare LFs as one long line).
#
#   cmake -DINPUT=<file> -DOUTPUT=<file> -P packaging/WindowsText.cmake
string(ASCII 239 187 191 byte_order_mark)
file(READ "${INPUT}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUTPUT}" "${byte_order_mark}${text}")
