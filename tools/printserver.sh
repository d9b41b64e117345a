#!/usr/bin/env bash
# Starts the print server with a PDF queue ("PelorinPDF", printing to PDF files) so that the
# printing tests also print through a real queue. Does nothing where no print server is
# installed; the tests then print to PDF files directly.
set -u
command -v cupsd >/dev/null 2>&1 || exit 0
running() { lpstat -r 2>/dev/null | grep -q "is running"; }
if ! running; then
  cupsd || exit 0
  for _ in $(seq 100); do running && break; sleep 0.1; done
fi
running || exit 0
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
if [ -f "$ppd" ] && ! lpstat -p PelorinPDF >/dev/null 2>&1; then
  lpadmin -p PelorinPDF -E -v cups-pdf:/ -P "$ppd" || true
fi
exit 0
