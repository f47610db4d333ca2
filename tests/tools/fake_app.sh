#!/usr/bin/env bash
# Stands in for escape-quartet --headless --script - in the monkey's tests: a stage with
# the launcher's opening screen, replies as the driver gives them, and then the fault the
# test names in EQ_FAKE_FAULT (sanitizer, reply, hang, crash) at the fourth line.
n=0
while IFS= read -r line; do
  n=$((n + 1))
  if [ "$n" -eq 4 ]; then
    case "$EQ_FAKE_FAULT" in
      sanitizer) echo "==42==ERROR: AddressSanitizer: heap-use-after-free on address 0x1" >&2 ;;
      reply) echo "fine, thanks"; continue ;;
      hang) sleep 30 ;;
      crash) echo "Segmentation fault" >&2; exit 139 ;;
    esac
  fi
  case "$line" in
    dump) echo '{"path":"gameMc","name":"gameMc","class":"GameMenuMc","frame":1,"label":null,"frames":12,"visible":true,"enabled":true,"bounds":[0,0,800,480]}' ;;
    dump-store) echo '{"timeCount":0}' ;;
  esac
  echo ok
done
