#!/usr/bin/env bash
# The café server's commands: "4" logs a guest in, "p" stops the session's clock and "t" lets
# it go on where it stopped, "5" logs the guest out with the charge, and "x" closes the client
# after telling the server the computer goes off line.
source "$(dirname "$0")/e2e-lib.sh"
client_at_login_screen
pc=$(client_pc_name)

remote_command "4"
ui wait-front "@frmtimer2" 20000
wait_elapsed "@frmtimer2" 2
remote_command "p"
# The clock stops once the command is read; a busy machine may take a tick or two for that.
sleep 3
paused=$(ui text "@frmtimer2" lbltimer2 | tr -d '\r')
sleep 3
expect_ui "$paused" text "@frmtimer2" lbltimer2
# The clock goes on from where it stopped: one second more at the first tick, not the time
# it stood still.
remote_command "t"
sleep 0.5
resumed=$(ui text "@frmtimer2" lbltimer2 | tr -d '\r')
[ "$resumed" = "$paused" ] || [ "$resumed" = "0:0:$(( ${paused##*:} + 1 ))" ] ||
  fail "the clock showed \"$resumed\" just after it went on from \"$paused\""
wait_elapsed "@frmtimer2" $(( ${paused##*:} + 1 )) 3000

remote_command "5"
wait_log "guest charge, new session: pc=\"$pc\" kind=\"New\" amount=\"10\"" 10
ui wait-window "Login Mode" 10000

remote_command "x"
wait_log "computer-off notice: pc=\"$pc\"" 10
wait_client_gone
echo "remote commands: passed"
