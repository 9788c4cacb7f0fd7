package java.util;

/** Runs TimerTasks one after another on a thread of its own, at times and rates they are scheduled for. */
public class Timer {
    private static int serialNumber;

    private final PriorityQueue<TimerTask> queue = new PriorityQueue<TimerTask>(11, new Comparator<TimerTask>() {
        public int compare(TimerTask a, TimerTask b) {
            return Long.compare(a.nextExecutionTime, b.nextExecutionTime);
        }
    });
    private boolean cancelled;

    public Timer() {
        this("Timer-" + nextSerialNumber());
    }

    public Timer(boolean isDaemon) {
        this("Timer-" + nextSerialNumber(), isDaemon);
    }

    public Timer(String name) {
        this(name, false);
    }

    public Timer(String name, boolean isDaemon) {
        Thread thread = new Thread(name) {
            public void run() {
                runTasks();
            }
        };
        thread.setDaemon(isDaemon);
        thread.start();
    }

    private static synchronized int nextSerialNumber() {
        return serialNumber++;
    }

    public void schedule(TimerTask task, long delay) {
        sched(task, System.currentTimeMillis() + checkDelay(delay), 0);
    }

    public void schedule(TimerTask task, Date time) {
        sched(task, checkTime(time), 0);
    }

    public void schedule(TimerTask task, long delay, long period) {
        sched(task, System.currentTimeMillis() + checkDelay(delay), -checkPeriod(period));
    }

    public void schedule(TimerTask task, Date firstTime, long period) {
        sched(task, checkTime(firstTime), -checkPeriod(period));
    }

    public void scheduleAtFixedRate(TimerTask task, long delay, long period) {
        sched(task, System.currentTimeMillis() + checkDelay(delay), checkPeriod(period));
    }

    public void scheduleAtFixedRate(TimerTask task, Date firstTime, long period) {
        sched(task, checkTime(firstTime), checkPeriod(period));
    }

    private static long checkDelay(long delay) {
        if (delay < 0) {
            throw new IllegalArgumentException("Negative delay.");
        }
        return delay;
    }

    private static long checkPeriod(long period) {
        if (period <= 0) {
            throw new IllegalArgumentException("Non-positive period.");
        }
        return period;
    }

    private static long checkTime(Date time) {
        if (time.getTime() < 0) {
            throw new IllegalArgumentException("Illegal execution time.");
        }
        return time.getTime();
    }

    private void sched(TimerTask task, long time, long period) {
        synchronized (queue) {
            if (cancelled) {
                throw new IllegalStateException("Timer already cancelled.");
            }
            synchronized (task.lock) {
                if (task.state != TimerTask.VIRGIN) {
                    throw new IllegalStateException("Task already scheduled or cancelled");
                }
                task.nextExecutionTime = time;
                task.period = period;
                task.state = TimerTask.SCHEDULED;
            }
            queue.add(task);
            queue.notify();
        }
    }

    /** Ends the timer: no task runs after the one running now, if any. */
    public void cancel() {
        synchronized (queue) {
            cancelled = true;
            queue.clear();
            queue.notify();
        }
    }

    /** Removes cancelled tasks from the queue and answers how many. */
    public int purge() {
        synchronized (queue) {
            int before = queue.size();
            for (Iterator<TimerTask> it = queue.iterator(); it.hasNext();) {
                if (it.next().state == TimerTask.CANCELLED) {
                    it.remove();
                }
            }
            return before - queue.size();
        }
    }

    /** The timer thread's loop; a task that throws ends the timer, as in java. */
    private void runTasks() {
        try {
            TimerTask task;
            while ((task = nextDueTask()) != null) {
                task.run();
            }
        } finally {
            synchronized (queue) {
                cancelled = true;
                queue.clear();
            }
        }
    }

    /** Waits for the next task that is due and reschedules it if it repeats; null once cancelled. */
    private TimerTask nextDueTask() {
        synchronized (queue) {
            while (true) {
                while (queue.isEmpty() && !cancelled) {
                    waitOn(0);
                }
                if (cancelled) {
                    return null;
                }
                TimerTask task = queue.peek();
                long wait = 0;
                synchronized (task.lock) {
                    if (task.state == TimerTask.CANCELLED) {
                        queue.poll();
                        continue;
                    }
                    long now = System.currentTimeMillis();
                    long due = task.nextExecutionTime;
                    if (due <= now) {
                        queue.poll();
                        if (task.period == 0) {
                            task.state = TimerTask.EXECUTED;
                        } else {
                            task.nextExecutionTime = task.period < 0 ? now - task.period : due + task.period;
                            queue.add(task);
                        }
                        return task;
                    }
                    wait = due - now;
                }
                waitOn(wait);
            }
        }
    }

    private void waitOn(long millis) {
        try {
            queue.wait(millis);
        } catch (InterruptedException e) {
            // the loop looks at the queue again
        }
    }
}
