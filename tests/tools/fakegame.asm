; A stand-in for the game's executable: writes its command tail to
; CMDLINE.TXT in the current directory and exits. Built as a flat DOS
; program; DOS runs it whatever its extension says.
        org 100h
        mov ah, 3Ch             ; create file
        xor cx, cx
        mov dx, name
        int 21h
        jc .done
        mov bx, ax
        mov ah, 40h             ; write the tail (length at 80h, text at 81h)
        xor ch, ch
        mov cl, [80h]
        mov dx, 81h
        int 21h
        mov ah, 3Eh             ; close
        int 21h
.done:
        mov ax, 4C00h
        int 21h
name:   db 'CMDLINE.TXT', 0
